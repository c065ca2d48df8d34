#pragma once
// Material: how a sub-mesh is drawn: a named shader and the main texture it samples.

#include <string>

#include "engine/render/texture2d.h"

namespace engine {

struct Material {
    std::string name;
    std::string shaderName;
    Texture2D* mainTexture = nullptr;  // not owned; may be null
};

}  // namespace engine

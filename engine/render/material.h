#pragma once
// Material: how a sub-mesh is drawn: a named shader and the main texture it samples. The drawing
// mode the shader name stands for is worked out once, when the name is set.

#include <string>

#include "engine/render/shader_mode.h"
#include "engine/render/texture2d.h"

namespace engine {

struct Material {
    Material() = default;
    Material(std::string materialName, std::string shader, Texture2D* texture = nullptr);

    std::string name;
    Texture2D* mainTexture = nullptr;  // not owned; may be null

    const std::string& ShaderName() const { return shaderName; }
    void SetShaderName(std::string shader);
    ShaderMode Mode() const { return mode; }  // ShaderMode::Of the shader name

private:
    std::string shaderName;
    ShaderMode mode;
};

}  // namespace engine

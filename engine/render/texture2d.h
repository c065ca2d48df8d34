#pragma once
// Texture2D: a 2D picture the renderer samples; here its name and size in texels.

#include <string>

namespace engine {

struct Texture2D {
    std::string name;
    int width = 0, height = 0;
};

}  // namespace engine

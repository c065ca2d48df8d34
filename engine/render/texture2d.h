#pragma once
// Texture2D: a 2D picture the renderer samples: its name, size and RGBA texels, row 0 at the
// bottom (texture coordinates have y up).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Texture2D {
    std::string name;
    int width = 0, height = 0;
    std::vector<Color32> pixels;  // width * height texels, bottom row first
    // Bumped by whoever repaints the pixels after the texture was first drawn, so the copies
    // on the GPU that the GUI keeps are sent again.
    std::uint64_t version = 0;
};

}  // namespace engine

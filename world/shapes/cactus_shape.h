#pragma once
// CactusShape: how a cactus looks: inset upright sides and a top and bottom of their own.

#include <optional>

#include "world/face.h"

namespace voxisle {

struct CactusShape {
    std::optional<Face> side;    // the four upright sides
    std::optional<Face> top;     // top side
    std::optional<Face> bottom;  // bottom side
};

}  // namespace voxisle

#pragma once
// GroundShape: how a ground block looks: its sides, top and bottom, and the wings that hang from
// its upright sides.

#include <optional>

#include "world/face.h"

namespace voxisle {

struct GroundShape {
    std::optional<Face> side;    // all four upright sides
    std::optional<Face> top;     // +y
    std::optional<Face> bottom;  // -y
    std::optional<Face> wings;   // the four wings; without a material there are none
};

}  // namespace voxisle

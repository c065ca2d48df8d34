#pragma once
// CubeShape: how a plain six-sided cube looks: one Face per side. The cube kinds carry it and the
// cube builder draws it.

#include <optional>

#include "world/face.h"

namespace voxisle {

struct CubeShape {
    std::optional<Face> front;   // +z when the block is not turned
    std::optional<Face> back;    // -z
    std::optional<Face> right;   // +x
    std::optional<Face> left;    // -x
    std::optional<Face> top;     // +y
    std::optional<Face> bottom;  // -y
};

}  // namespace voxisle

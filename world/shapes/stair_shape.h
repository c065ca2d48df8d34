#pragma once
// StairShape: how a stair looks: one picture on every side of its two steps.

#include <optional>

#include "world/face.h"

namespace voxisle {

struct StairShape {
    std::optional<Face> face;  // every side of the stair
};

}  // namespace voxisle

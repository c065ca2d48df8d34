#pragma once
// FluidShape: how a fluid looks: one picture on every side.

#include <optional>

#include "world/face.h"

namespace voxisle {

struct FluidShape {
    std::optional<Face> face;  // all six sides
};

}  // namespace voxisle

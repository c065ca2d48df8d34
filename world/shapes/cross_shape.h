#pragma once
// CrossShape: how a plant looks: one picture on two crossed quads.

#include <optional>

#include "world/face.h"

namespace voxisle {

struct CrossShape {
    std::optional<Face> face;  // the picture on both quads
    bool doubleSided = false;  // each quad drawn again facing the other way
};

}  // namespace voxisle

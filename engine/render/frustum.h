#pragma once
// Frustum: the six planes of what a view-projection matrix shows (near and far included), for
// telling boxes that may show from those that cannot.

#include <array>

#include "engine/core/math.h"
#include "engine/render/bounds.h"

namespace engine {

class Frustum {
public:
    explicit Frustum(const Matrix4x4& viewProjection);  // GL clip space, depth -1..1

    // False only when the box lies wholly outside one plane; a box near a corner may pass.
    bool Overlaps(const Bounds& box) const;

private:
    std::array<glm::vec4, 6> planes;  // inside where dot(xyz, point) + w >= 0
};

}  // namespace engine

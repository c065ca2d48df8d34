#include "engine/render/frustum.h"

#include <glm/geometric.hpp>

namespace engine {

Frustum::Frustum(const Matrix4x4& viewProjection) {
    // A clip-space point is inside when -w <= x, y, z <= w; each plane is the fourth row of the
    // matrix plus or minus one of the first three.
    const glm::mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        planes[static_cast<std::size_t>(2 * axis)] = rows[3] + rows[axis];
        planes[static_cast<std::size_t>(2 * axis + 1)] = rows[3] - rows[axis];
    }
}

bool Frustum::Overlaps(const Bounds& box) const {
    for (const glm::vec4& plane : planes) {
        // The corner furthest along the plane's normal.
        const Vector3 corner(plane.x >= 0 ? box.max.x : box.min.x,
                             plane.y >= 0 ? box.max.y : box.min.y,
                             plane.z >= 0 ? box.max.z : box.min.z);
        if (glm::dot(Vector3(plane), corner) + plane.w < 0) return false;
    }
    return true;
}

}  // namespace engine

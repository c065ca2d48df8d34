#pragma once
// Bounds: an axis-aligned box given by its lowest and highest corner, the extent of a mesh.

#include <glm/common.hpp>

#include "engine/core/math.h"

namespace engine {

struct Bounds {
    Vector3 min{0.0f};
    Vector3 max{0.0f};

    Vector3 Center() const { return (min + max) * 0.5f; }
    // The box round this one once turned, scaled and moved by `matrix`.
    Bounds Transformed(const Matrix4x4& matrix) const {
        const Vector3 corner = Vector3(matrix * glm::vec4(min, 1.0f));
        Bounds result{corner, corner};
        for (int i = 1; i < 8; ++i) {
            const Vector3 local((i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y,
                                (i & 4) ? max.z : min.z);
            const Vector3 world = Vector3(matrix * glm::vec4(local, 1.0f));
            result.min = glm::min(result.min, world);
            result.max = glm::max(result.max, world);
        }
        return result;
    }
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace engine

#pragma once
// BoxIntersection: the slab test of a ray against an axis-aligned box, and the fold that keeps
// the nearest of several boxes' results.

#include "engine/core/math.h"
#include "world/box.h"

namespace voxisle {

class BoxIntersection {
public:
    BoxIntersection() = delete;
    // The entry distance, or the exit distance when the origin is inside; -1 for a miss. A zero
    // direction component (-0 too) misses unless the origin lies within that axis's slab.
    static float BoxRayIntersection(engine::Vector3 boxMin, engine::Vector3 boxMax,
                                    const engine::Ray& ray);
    static float BoxRayIntersection(Box box, const engine::Ray& ray) {
        return BoxRayIntersection(box.min, box.max, ray);
    }
    // The nearer of `distance` (a previous result, -1 for none) and this box's result.
    static float BoxRayIntersection(Box box, const engine::Ray& ray, float distance);
};

}  // namespace voxisle

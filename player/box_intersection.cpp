/*
 * Intersects a ray with a box by keeping, over the three axes, the latest entry and the earliest
 * exit; the ray misses when the entry comes after the exit. The overload that takes a distance
 * lets a caller run several boxes in a row, passing each result on to the next.
 */
#include "player/box_intersection.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace voxisle {

float BoxIntersection::BoxRayIntersection(engine::Vector3 boxMin, engine::Vector3 boxMax,
                                          const engine::Ray& ray) {
    constexpr float INF = std::numeric_limits<float>::infinity();
    float nearest = -INF, farthest = INF;
    bool moves = false;
    for (int axis = 0; axis < 3; ++axis) {
        const float direction = ray.direction[axis];
        const float origin = ray.origin[axis];
        // NaN or infinity would upset the comparisons below, so either counts as a miss.
        if (!std::isfinite(direction) || !std::isfinite(origin)) return -1;
        if (direction == 0.0f) {  // parallel to the slab: inside it everywhere or nowhere
            if (origin < boxMin[axis] || origin > boxMax[axis]) return -1;
            continue;
        }
        moves = true;
        const float t1 = (boxMin[axis] - origin) / direction;
        const float t2 = (boxMax[axis] - origin) / direction;
        nearest = std::max(nearest, std::min(t1, t2));
        farthest = std::min(farthest, std::max(t1, t2));
    }
    // A direction of all zeros never sets moves and so misses, even from inside the box.
    if (!moves || nearest > farthest) return -1;
    if (nearest > 0) return nearest;
    // The entry lies at or behind the origin. On one axis, a slab from 0 to 1 with origin 0.5 and
    // direction 1 gives -0.5 and 0.5, so 0.5 is returned.
    if (farthest > 0) return farthest;
    return -1;
}

float BoxIntersection::BoxRayIntersection(Box box, const engine::Ray& ray, float distance) {
    const float hit = BoxRayIntersection(box, ray);
    if (hit < 0) return distance;
    if (distance < 0) return hit;
    return std::min(hit, distance);
}

}  // namespace voxisle

#pragma once
// MapRayIntersection: walks a ray through the map cell by cell, in the order the ray crosses
// them, and returns the first block it hits together with the cell it came from.

#include "engine/core/math.h"
#include "world/data_block.h"
#include "world/map.h"
#include "world/vector3i.h"

namespace voxisle {

class MapRayIntersection {
public:
    MapRayIntersection() = delete;
    // `distance` is the limit on entry; on return the hit distance, or on a miss the distance
    // where the walk stopped (the entry of the first cell at or beyond the limit). `pos` is the
    // cell hit (or where the walk stopped), `prevPos` the cell before it. Fluids are tested only
    // with pickFluid, other blocks that do not block movement only with pickNotSolid. The
    // origin's cell is the only one the ray is inside: a whole-cell block there is not hit, one
    // entered at distance 0 is. A shaped block is hit only where the ray is within its cell and
    // the limit. A ray without a direction hits nothing; its walk stops at the limit. A walk that
    // has left the map on an axis it does not come back along stops there (nothing lies
    // beyond), so any limit, infinity too, ends.
    static DataBlock Raycast(const Map& map, const engine::Ray& ray, float& distance, Vector3i& pos,
                             Vector3i& prevPos, bool pickFluid, bool pickNotSolid);
    static DataBlock Raycast(const Map& map, const engine::Ray& ray, float distance, Vector3i& pos,
                             Vector3i& prevPos, bool pickFluid) {
        return Raycast(map, ray, distance, pos, prevPos, pickFluid, true);
    }
    static DataBlock Raycast(const Map& map, const engine::Ray& ray, float& distance) {
        Vector3i pos, prevPos;
        return Raycast(map, ray, distance, pos, prevPos, false, false);
    }

    // Component-wise helpers of the walk.
    static engine::Vector3 Div(engine::Vector3 a, engine::Vector3 b) { return a / b; }
    static Vector3i Sign(engine::Vector3 v);    // -1 for a negative component, else +1
    static Vector3i Sign01(engine::Vector3 v);  // 0 for a negative component, else 1
    static engine::Vector3 Abs(engine::Vector3 v) { return glm::abs(v); }
    static float Min(engine::Vector3 v);  // the smallest component
};

}  // namespace voxisle

#include "player/map_ray_intersection.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "player/block_intersection.h"

namespace voxisle {

namespace {
constexpr float INF = std::numeric_limits<float>::infinity();
// Shape hits are computed apart from the walk's boundaries, so they may round just outside.
constexpr float CELL_SLACK = 1e-4f;

bool IsFinite(engine::Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
// The cell lies outside the map on an axis along which the ray does not come back.
bool LeavesForGood(Vector3i pos, Vector3i step) {
    return (pos.x < 0 && step.x <= 0) || (pos.x >= Map::X_SIZE && step.x >= 0) ||
           (pos.y < 0 && step.y <= 0) || (pos.y >= Map::Y_SIZE && step.y >= 0) ||
           (pos.z < 0 && step.z <= 0) || (pos.z >= Map::Z_SIZE && step.z >= 0);
}
}  // namespace

Vector3i MapRayIntersection::Sign(engine::Vector3 v) {
    return {v.x < 0 ? -1 : 1, v.y < 0 ? -1 : 1, v.z < 0 ? -1 : 1};
}

Vector3i MapRayIntersection::Sign01(engine::Vector3 v) {
    return {v.x < 0 ? 0 : 1, v.y < 0 ? 0 : 1, v.z < 0 ? 0 : 1};
}

float MapRayIntersection::Min(engine::Vector3 v) { return std::min({v.x, v.y, v.z}); }

DataBlock MapRayIntersection::Raycast(const Map& map, const engine::Ray& ray, float& distance,
                                      Vector3i& pos, Vector3i& prevPos, bool pickFluid,
                                      bool pickNotSolid) {
    const float limit = distance;
    if (!IsFinite(ray.origin)) {
        pos = prevPos = Vector3i::zero;
        distance = -1;
        return {};
    }
    pos = prevPos = Vector3i::Floor(ray.origin);
    distance = -1;
    if (!(limit > -1)) return {};

    // A zero component (-0 included) never steps: its boundaries lie at infinity. Testing
    // the sign of -0 would put the first boundary at -infinity instead and the walk would step
    // along that axis for ever.
    engine::Vector3 tMax(INF), tDelta(INF);
    Vector3i step = Vector3i::zero;
    const bool finiteDirection = IsFinite(ray.direction);
    for (int axis = 0; axis < 3 && finiteDirection; ++axis) {
        const float d = ray.direction[axis];
        if (d == 0.0f) continue;
        const float cell = static_cast<float>(axis == 0 ? pos.x : axis == 1 ? pos.y : pos.z);
        tMax[axis] = (cell - ray.origin[axis] + (d < 0 ? 0.0f : 1.0f)) / d;
        tDelta[axis] = 1.0f / std::abs(d);
        (axis == 0 ? step.x : axis == 1 ? step.y : step.z) = d < 0 ? -1 : 1;
    }

    while (distance < limit) {
        const float exit = Min(tMax);
        const DataBlock cell = map.GetBlock(pos);
        if (!cell.IsEmpty()) {
            const bool test = cell.IsFluid() ? pickFluid : (pickNotSolid || cell.IsSolid());
            if (test) {
                const float hit = BlockIntersection::BlockRayIntersection(cell, pos, ray, distance);
                // Within this cell and the limit; a whole-cell block returns the entry distance,
                // which is -1 only for the origin's cell.
                if (hit >= 0 && hit >= distance - CELL_SLACK &&
                    hit <= std::min(exit, limit) + CELL_SLACK) {
                    distance = hit;
                    return cell;
                }
            }
        }
        prevPos = pos;
        if (!(exit < INF)) {  // no direction: the ray goes nowhere
            distance = limit;
            return {};
        }
        distance = exit;
        if (tMax.x == exit) {
            pos.x += step.x;
            tMax.x += tDelta.x;
        } else if (tMax.y == exit) {
            pos.y += step.y;
            tMax.y += tDelta.y;
        } else {
            pos.z += step.z;
            tMax.z += tDelta.z;
        }
        // Beyond the map every cell is empty: once the ray has left it for good, nothing more
        // can be hit, so even a limit of infinity ends here.
        if (LeavesForGood(pos, step)) return {};
    }
    return {};
}

}  // namespace voxisle

#pragma once
// BlockIntersection: where a ray hits the block in one cell: the exact shape for stairs, model
// blocks, fences and doors, the cell itself for every other kind.

#include "engine/core/math.h"
#include "world/data_block.h"
#include "world/vector3i.h"

namespace voxisle {

class BlockIntersection {
public:
    BlockIntersection() = delete;
    // The hit distance, or a value <= 0 for no hit. A whole-cell kind is hit where the ray
    // entered its cell, so `distance` (that entry distance) comes back unchanged.
    static float BlockRayIntersection(DataBlock block, Vector3i pos, const engine::Ray& ray,
                                      float distance);
};

}  // namespace voxisle

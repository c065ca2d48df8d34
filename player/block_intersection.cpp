/*
 * Picks the ray test that fits the block's class and otherwise answers with the distance at which
 * the ray entered the cell.
 */
#include "player/block_intersection.h"

#include "blocks/door_block.h"
#include "blocks/fence_block.h"
#include "blocks/mesh_block.h"
#include "blocks/stair_block.h"
#include "player/shape_intersection.h"

namespace voxisle {

float BlockIntersection::BlockRayIntersection(DataBlock block, Vector3i pos, const engine::Ray& ray,
                                              float distance) {
    const Block* kind = block.GetBlock();
    // A block without a kind gives `distance` back as well, which reads as a hit when positive, so
    // the caller has to rule such cells out first.
    if (kind == nullptr) return distance;
    // dynamic_cast also accepts derived classes, so the order matters if one of these kinds ever
    // derives from another: the derived one must be tested first.
    if (dynamic_cast<const StairBlock*>(kind) != nullptr) {
        return StairIntersection::StairRayIntersection(pos, block.GetDirection(), ray);
    }
    if (dynamic_cast<const MeshBlock*>(kind) != nullptr) {
        return MeshIntersection::MeshRayIntersection(block, pos, ray);
    }
    if (dynamic_cast<const FenceBlock*>(kind) != nullptr) {
        return FenceIntersection::FenceRayIntersection(block, pos, ray);
    }
    if (dynamic_cast<const DoorBlock*>(kind) != nullptr) {
        return DoorIntersection::DoorRayIntersection(block, pos, ray);
    }
    return distance;
}

}  // namespace voxisle

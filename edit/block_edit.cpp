/*
 * Carries out a single cell edit in a fixed order: checks, hooks and write, light, neighbours,
 * then dirty marks. The light and the neighbours' hooks come after the write, so they work from
 * the new cell.
 */
#include "edit/block_edit.h"

#include "edit/lit_map.h"
#include "lighting/glow_light_computer.h"
#include "lighting/sun_computer.h"
#include "world/block.h"
#include "world/chunk.h"
#include "world/map_utils.h"
#include "world/world_position.h"

namespace voxisle {

void BlockEdit::SetBlockAndRebuild(Vector3i pos, DataBlock block) {
    const auto [map, direct, sun, glow] = LitMap::Current("SetBlockAndRebuild");
    if (!WorldPosition::Check(pos)) return;
    // The veto comes before the first hook, so a refused edit leaves no trace. Clearing a cell
    // asks no kind.
    if (!block.IsEmpty() && !block.GetBlock()->CanCreateBlock(pos)) return;
    const DataBlock old = map.GetBlock(pos);
    // The old kind's hook runs while its block is still in the map, the new kind's once its own is
    // there.
    if (!old.IsEmpty()) old.GetBlock()->OnBlockDestroy(pos, old);
    map.SetBlock(pos, block);
    if (!block.IsEmpty()) block.GetBlock()->OnBlockCreate(pos, block);
    SunComputer::Recompute(map, direct, sun, pos);
    GlowLightComputer::Recompute(map, glow, pos);
    for (Vector3i d : Vector3i::directions) {
        const Vector3i n = pos + d;
        if (Block* kind = map.GetBlock(n).GetBlock()) kind->OnNeighborBlockChanged(n, pos);
    }
    MapUtils::MarkBlockAsDirty(map, pos);
    const BlockPosition local = WorldPosition::ToBlockPosition(pos);
    // A cell on a chunk's border also touches the chunk across it: local (0, 5, 0), away from the
    // other borders, marks its own chunk and two neighbours.
    if (local.x == 0) MapUtils::MarkBlockAsDirty(map, pos - Vector3i::right);
    if (local.y == 0) MapUtils::MarkBlockAsDirty(map, pos - Vector3i::up);
    if (local.z == 0) MapUtils::MarkBlockAsDirty(map, pos - Vector3i::forward);
    if (local.x == Chunk::X_MAX) MapUtils::MarkBlockAsDirty(map, pos + Vector3i::right);
    if (local.y == Chunk::Y_MAX) MapUtils::MarkBlockAsDirty(map, pos + Vector3i::up);
    if (local.z == Chunk::Z_MAX) MapUtils::MarkBlockAsDirty(map, pos + Vector3i::forward);
    // The cell's openness changed for the colours of the chunks beyond its chunk's edges and
    // corners too, which sample it without sharing a face with it.
    MapUtils::MarkLightAsDirty(map, pos);
}

}  // namespace voxisle

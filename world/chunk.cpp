/*
 * Empties cells in place and looks up border neighbours through the owning map.
 */
#include "world/chunk.h"

#include "world/map.h"

namespace voxisle {

Chunk::Chunk(ChunkPosition pos, const Map* owner)
    : position(pos), index(pos.ToIndex()), map(owner) {
    for (auto& cell : blocks) cell.store(0, std::memory_order_relaxed);
}

void Chunk::Clear() {
    // Each store is atomic but the loop is not: a concurrent reader can see a partly cleared
    // chunk.
    for (auto& cell : blocks) cell.store(0, std::memory_order_relaxed);
}

DataBlock Chunk::NeighborInOtherChunk(ChunkBlockIndex n) const {
    if (!n.Check() || map == nullptr) return DataBlock();
    return map->GetBlock(n.chunk, n.block);
}

}  // namespace voxisle

#include "world/chunk.h"

#include "meshing/chunk_renderer.h"
#include "world/map.h"

namespace voxisle {

Chunk::Chunk(ChunkPosition pos) : position(pos), index(pos.ToIndex()), chunkRenderer(nullptr) {
    for (auto& cell : blocks) cell.store(0, std::memory_order_relaxed);
    chunkRenderer = ChunkRenderer::CreateChunkRenderer(*this);
}

void Chunk::Clear() {
    for (auto& cell : blocks) cell.store(0, std::memory_order_relaxed);
}

DataBlock Chunk::NeighborInOtherChunk(ChunkBlockIndex n) const {
    if (!n.Check()) return DataBlock();
    const Map* map = Map::instance();
    return map == nullptr ? DataBlock() : map->GetBlock(n.chunk, n.block);
}

}  // namespace voxisle

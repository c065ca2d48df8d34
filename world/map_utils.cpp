/*
 * Finds column heights by stepping down through packed indices, and sets dirty flags on chunk
 * renderers. Marking only sets a flag; no mesh is rebuilt here. Chunks that do not exist or have
 * no renderer are passed over, and none is created.
 */
#include "world/map_utils.h"

#include "world/block_index.h"
#include "world/chunk_index.h"
#include "world/chunk_position.h"

namespace voxisle {

int MapUtils::GetMaxY(const Map& map, int x, int z) {
    // Starts in the top chunk at block y 31. The block index serves every chunk of the column,
    // since x and z within the chunk stay the same.
    ChunkBlockIndex top = WorldPosition::ToChunkAndBlockIndex(x, Map::Y_SIZE - 1, z);
    int chunkIndex = top.chunk;
    for (int chunkY = ChunkGrid::Y_MAX; chunkY >= 0; --chunkY, chunkIndex -= ChunkIndex::DY) {
        const Chunk* chunk = map.GetChunk(chunkIndex);
        if (chunk == nullptr) continue;
        int blockY = GetMaxY(*chunk, top.block);
        // Chunks are 32 cells high, so chunkY 2 with blockY 5 gives world y 69.
        if (blockY >= 0) return WorldPosition::ToWorldY(chunkY, blockY);
    }
    return -1;
}

int MapUtils::GetMaxY(const Chunk& chunk, int index) {
    // The column is contiguous in the cell array: y is the lowest part of the index.
    for (int y = Chunk::Y_MAX; y >= 0; --y, index -= BlockIndex::DY) {
        if (!chunk.GetBlock(index).IsEmpty()) return y;
    }
    return -1;
}

void MapUtils::MarkBlockAsDirty(Map& map, int x, int y, int z) {
    if (!WorldPosition::Check(x, y, z)) return;
    Chunk* chunk = map.GetChunk(WorldPosition::ToChunkIndex(x, y, z));
    if (chunk != nullptr && chunk->chunkRenderer != nullptr) chunk->chunkRenderer->dirty = true;
}

void MapUtils::MarkChunkAsDirtyLight(Map& map, int chunkIndex) {
    Chunk* chunk = map.GetChunk(chunkIndex);
    if (chunk != nullptr && chunk->chunkRenderer != nullptr)
        chunk->chunkRenderer->lightDirty = true;
}

void MapUtils::MarkLightAsDirty(Map& map, ChunkBlockIndex index) {
    const int b = index.block;
    // Each pair is the range of chunk offsets along one axis: -1 to 0 on the low border, 0 to 1 on
    // the high one, 0 to 0 in between. A cell at block (0, 0, 5) gives two offsets in x, two in y
    // and one in z, so four chunks.
    const int x0 = BlockIndex::IsMinX(b) ? -1 : 0, x1 = BlockIndex::IsMaxX(b) ? 1 : 0;
    const int y0 = BlockIndex::IsMinY(b) ? -1 : 0, y1 = BlockIndex::IsMaxY(b) ? 1 : 0;
    const int z0 = BlockIndex::IsMinZ(b) ? -1 : 0, z1 = BlockIndex::IsMaxZ(b) ? 1 : 0;
    if ((x0 | x1 | y0 | y1 | z0 | z1) == 0) {
        MarkChunkAsDirtyLight(map, index.chunk);
        return;
    }
    const ChunkPosition c = ChunkIndex::ToPosition(index.chunk);
    for (int dz = z0; dz <= z1; ++dz) {
        for (int dy = y0; dy <= y1; ++dy) {
            for (int dx = x0; dx <= x1; ++dx) {
                // Drops neighbours beyond the edge of the world before their position is packed
                // into an index.
                if (ChunkPosition::Check(c.x + dx, c.y + dy, c.z + dz)) {
                    MarkChunkAsDirtyLight(map,
                                          ChunkPosition::ToIndex(c.x + dx, c.y + dy, c.z + dz));
                }
            }
        }
    }
}

}  // namespace voxisle

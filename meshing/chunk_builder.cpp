#include "meshing/chunk_builder.h"

#include "world/block.h"

namespace voxisle {

void ChunkBuilder::BuildChunk(ChunkMeshBuilder& builder, const Chunk& chunk) {
    builder.Clear();
    builder.chunk = &chunk;
    // z outermost, then x, then y: the running index is the block index, y + 32 x + 1024 z.
    int index = 0;
    for (int z = 0; z < Chunk::Z_SIZE; ++z) {
        for (int x = 0; x < Chunk::X_SIZE; ++x) {
            for (int y = 0; y < Chunk::Y_SIZE; ++y, ++index) {
                const DataBlock cell = chunk.GetBlock(index);
                if (cell.IsEmpty()) continue;
                cell.GetBlock()->Build(builder, cell, BlockPosition(x, y, z), index);
            }
        }
    }
}

ChunkMeshBuilder& ChunkBuilder::BuildChunk(const Chunk& chunk) {
    static ChunkMeshBuilder builder;
    BuildChunk(builder, chunk);
    return builder;
}

}  // namespace voxisle

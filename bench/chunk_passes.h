#pragma once
// Plain passes over a chunk's cells that benchmarks time as the work they are measured against.

#include "world/chunk.h"
#include "world/chunk_grid.h"
#include "world/map.h"

namespace bench {

// Every cell's six neighbours read through the chunk's getters; the sum keeps the reads alive.
inline int SumOfNeighbourIds(const voxisle::Chunk& chunk) {
    int sum = 0;
    for (int i = 0; i < voxisle::Chunk::ARRAY_SIZE; ++i) {
        sum += chunk.GetFrontBlock(i).blockID + chunk.GetBackBlock(i).blockID +
               chunk.GetRightBlock(i).blockID + chunk.GetLeftBlock(i).blockID +
               chunk.GetTopBlock(i).blockID + chunk.GetBottomBlock(i).blockID;
    }
    return sum;
}

// Every cell of every chunk of the map read once; the sum keeps the reads alive.
inline int SumOfCellIds(const voxisle::Map& map) {
    int sum = 0;
    for (int c = 0; c < voxisle::ChunkGrid::ARRAY_SIZE; ++c) {
        const voxisle::Chunk* chunk = map.GetChunk(c);
        if (chunk == nullptr) continue;
        for (int b = 0; b < voxisle::Chunk::ARRAY_SIZE; ++b) sum += chunk->GetBlock(b).blockID;
    }
    return sum;
}

}  // namespace bench

#pragma once
// Plain passes over a chunk's cells that benchmarks time as the work they are measured against.

#include <array>
#include <cstdint>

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

// A chunk's kind ids with a border of one cell from its neighbours (empty where there are
// none) in a plain array, x fastest, then y, then z: what a pass reads at memory speed.
struct PaddedIds {
    static constexpr int SIDE = voxisle::Chunk::X_SIZE + 2;
    std::array<std::uint8_t, SIDE * SIDE * SIDE> ids{};

    explicit PaddedIds(const voxisle::Chunk& chunk) {
        const voxisle::Map& map = *chunk.map;
        const int ox = chunk.position.x * voxisle::Chunk::X_SIZE - 1;
        const int oy = chunk.position.y * voxisle::Chunk::Y_SIZE - 1;
        const int oz = chunk.position.z * voxisle::Chunk::Z_SIZE - 1;
        for (int z = 0; z < SIDE; ++z)
            for (int y = 0; y < SIDE; ++y)
                for (int x = 0; x < SIDE; ++x) {
                    ids[static_cast<std::size_t>(x + SIDE * (y + SIDE * z))] =
                        map.GetBlock(ox + x, oy + y, oz + z).blockID;
                }
    }
};

// The tight form of SumOfNeighbourIds: every inner cell's six neighbours read from the padded
// array at fixed steps.
inline int SumOfNeighbourIds(const PaddedIds& padded) {
    constexpr int S = PaddedIds::SIDE, DY = S, DZ = S * S;
    const std::uint8_t* ids = padded.ids.data();
    int sum = 0;
    for (int z = 1; z < S - 1; ++z)
        for (int y = 1; y < S - 1; ++y) {
            const std::uint8_t* row = ids + 1 + DY * y + DZ * z;
            for (int x = 0; x < S - 2; ++x) {
                sum +=
                    row[x + 1] + row[x - 1] + row[x + DY] + row[x - DY] + row[x + DZ] + row[x - DZ];
            }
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

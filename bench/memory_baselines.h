#pragma once
// Baselines at memory speed: a pass that moves the same bytes as the measured work and does
// nothing else, the floor that work can approach on this machine.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "baseline.h"
#include "world/chunk.h"
#include "world/chunk_grid.h"
#include "world/map.h"

namespace bench {

// Plain buffers holding bytes a pass reads, one buffer per unit of the data (a chunk's cells).
using ByteBlocks = std::vector<std::vector<std::byte>>;

// The cells of every chunk of the map, copied into plain buffers as long as the chunks' cell
// arrays: the cells are atomics, which no memcpy may read, but a read at memory speed of the
// same number of bytes costs the same.
inline ByteBlocks CellBytesOf(const voxisle::Map& map) {
    ByteBlocks blocks;
    for (int c = 0; c < voxisle::ChunkGrid::ARRAY_SIZE; ++c) {
        const voxisle::Chunk* chunk = map.GetChunk(c);
        if (chunk == nullptr) continue;
        std::vector<std::uint16_t> cells(voxisle::Chunk::ARRAY_SIZE);
        for (int b = 0; b < voxisle::Chunk::ARRAY_SIZE; ++b) cells[b] = chunk->GetBlock(b).Pack();
        std::vector<std::byte>& bytes = blocks.emplace_back(cells.size() * sizeof(cells[0]));
        std::memcpy(bytes.data(), cells.data(), bytes.size());
    }
    return blocks;
}

// Reads every byte of every buffer once with memcpy into one scratch buffer the size of the
// largest, which stays in cache, so the time is that of reading the buffers from memory.
inline void ReadAtMemorySpeed(const ByteBlocks& blocks, std::vector<std::byte>& scratch) {
    for (const std::vector<std::byte>& block : blocks) {
        if (scratch.size() < block.size()) scratch.resize(block.size());
        std::memcpy(scratch.data(), block.data(), block.size());
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(scratch.data());
}

// Median nanoseconds per item of ReadAtMemorySpeed over `blocks`, which hold `items` items.
inline double MemoryReadNsPerItem(const ByteBlocks& blocks, double items, int repetitions = 9) {
    std::vector<std::byte> scratch;
    return BaselineNsPerItem([&] { ReadAtMemorySpeed(blocks, scratch); }, items, repetitions);
}

// Median ns per item of one memset over `bytes` bytes (a buffer of its own, its pages already
// there), the work handling `items` items.
inline double WriteAtMemorySpeedNsPerItem(std::size_t bytes, double items, int repetitions = 9) {
    std::vector<unsigned char> buffer(bytes);
    unsigned char value = 0;
    return BaselineNsPerItem(
        [&] {
            std::memset(buffer.data(), ++value, bytes);
            benchmark::DoNotOptimize(buffer.data());
            benchmark::ClobberMemory();
        },
        items, repetitions);
}

}  // namespace bench

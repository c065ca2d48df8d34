#pragma once
// MapSnapshot: the cells of every non-empty chunk of a map, copied out as the map file lays them
// down (block ids, and data bytes only where a chunk has any). A save copies the map into one on
// the main thread and encodes it on a worker; a load reads the whole file into one before the
// map is touched.

#include <cstdint>
#include <vector>

#include "world/chunk_position.h"

namespace voxisle {

class Chunk;
class Map;

// One chunk's cells in block-index order.
struct ChunkCells {
    ChunkPosition position;
    std::vector<std::uint8_t> ids;   // Chunk::ARRAY_SIZE block ids
    std::vector<std::uint8_t> data;  // Chunk::ARRAY_SIZE data bytes, or empty when all are 0

    bool HasData() const { return !data.empty(); }
    // The chunk's cells now; no ids (and no data) when every cell is empty.
    static ChunkCells Of(const Chunk& chunk);
};

struct MapSnapshot {
    std::vector<ChunkCells> chunks;  // in increasing chunk index; no chunk of only empty cells

    // Copies every chunk of `map` that holds a non-empty cell, spread over the thread pool while
    // the caller waits. Every buffer is allocated on the calling thread and the workers only
    // fill them, so that the allocator holds the cells in that thread's memory, the same from one
    // take to the next. Main thread (no edit may run meanwhile).
    static MapSnapshot Take(const Map& map);
    // Writes every chunk's cells into `map` (creating the chunks), data 0 where a chunk has no
    // data bytes. No hooks, light or dirty marks. Main thread.
    void ApplyTo(Map& map) const;
    std::size_t ByteCount() const;  // memory the cells take
};

}  // namespace voxisle

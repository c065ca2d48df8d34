/*
 * Copies a map's chunks into plain byte buffers and writes such buffers back into a map. Taking a
 * snapshot goes in stages: the calling thread lists the chunks and allocates their id buffers,
 * pool workers fill these and note what they found, the calling thread adds data buffers where
 * needed, and a second parallel pass fills those. Chunks without blocks are dropped last, so that
 * until then one index means the same chunk in every list.
 */
#include "persistence/map_snapshot.h"

#include <array>

#include "engine/core/tasks.h"
#include "world/chunk.h"
#include "world/chunk_grid.h"
#include "world/chunk_index.h"
#include "world/map.h"

namespace voxisle {

namespace {

using Buffer = std::vector<std::uint8_t>;

// What a chunk holds besides empty cells.
struct Found {
    bool ids = false;   // a block
    bool data = false;  // a data byte other than 0
};

// The chunk's block ids into `ids` (Chunk::ARRAY_SIZE of them).
Found CopyIds(const Chunk& chunk, std::uint8_t* ids) {
    std::uint8_t anyId = 0, anyData = 0;
    for (int i = 0; i < Chunk::ARRAY_SIZE; ++i) {
        const DataBlock cell = chunk.GetBlock(i);
        ids[i] = cell.blockID;
        // OR-ing the bytes together leaves 0 only if each of them was 0: ids 0, 4, 0 give 4.
        anyId |= cell.blockID;
        anyData |= cell.data;
    }
    // Data bytes of a chunk without blocks are dropped with it; most chunks have none.
    return {anyId != 0, anyId != 0 && anyData != 0};
}

void CopyData(const Chunk& chunk, std::uint8_t* data) {
    for (int i = 0; i < Chunk::ARRAY_SIZE; ++i) data[i] = chunk.GetBlock(i).data;
}

}  // namespace

ChunkCells ChunkCells::Of(const Chunk& chunk) {
    ChunkCells cells{chunk.position, Buffer(Chunk::ARRAY_SIZE), {}};
    const Found found = CopyIds(chunk, cells.ids.data());
    if (!found.ids) {
        cells.ids.clear();
    } else if (found.data) {
        cells.data.resize(Chunk::ARRAY_SIZE);
        CopyData(chunk, cells.data.data());
    }
    return cells;
}

MapSnapshot MapSnapshot::Take(const Map& map) {
    std::vector<const Chunk*> existing;
    // Walking the indices upward gives the snapshot its increasing chunk order, which the later
    // steps keep.
    for (int i = 0; i < ChunkGrid::ARRAY_SIZE; ++i) {
        if (const Chunk* chunk = map.GetChunk(i)) existing.push_back(chunk);
    }
    const int count = static_cast<int>(existing.size());
    std::vector<ChunkCells> copied(existing.size());
    for (int i = 0; i < count; ++i) {
        copied[i] = {existing[i]->position, Buffer(Chunk::ARRAY_SIZE), {}};
    }
    std::vector<Found> found(existing.size());
    engine::Tasks::ParallelFor(
        [&](int from, int to) {
            // No list is resized while the workers run, and each writes only the elements of its
            // own range, so no lock is needed.
            for (int i = from; i < to; ++i) found[i] = CopyIds(*existing[i], copied[i].ids.data());
        },
        count);
    for (int i = 0; i < count; ++i) {
        if (found[i].data) copied[i].data.resize(Chunk::ARRAY_SIZE);
    }
    engine::Tasks::ParallelFor(
        [&](int from, int to) {
            for (int i = from; i < to; ++i) {
                if (found[i].data) CopyData(*existing[i], copied[i].data.data());
            }
        },
        count);
    MapSnapshot snapshot;
    for (int i = 0; i < count; ++i) {
        if (found[i].ids) snapshot.chunks.push_back(std::move(copied[i]));
    }
    return snapshot;
}

// Chunks of `map` that the snapshot does not list keep their cells, so an exact copy needs an
// empty map to start from.
void MapSnapshot::ApplyTo(Map& map) const {
    for (const ChunkCells& cells : chunks) {
        Chunk* chunk = map.GetChunkInstance(cells.position);
        // Column by column, so the chunk keeps each column's light masks once.
        std::array<DataBlock, Chunk::Y_SIZE> column;
        // Relies on a column's cells being adjacent in block-index order, lowest y first.
        for (int base = 0; base < Chunk::ARRAY_SIZE; base += Chunk::Y_SIZE) {
            for (int y = 0; y < Chunk::Y_SIZE; ++y) {
                const int i = base + y;
                column[static_cast<std::size_t>(y)] =
                    DataBlock(cells.ids[i], cells.HasData() ? cells.data[i] : 0);
            }
            chunk->SetRun(base, column);
        }
    }
}

// Counts cell bytes alone: ARRAY_SIZE for a chunk with ids only, twice that with data.
std::size_t MapSnapshot::ByteCount() const {
    std::size_t bytes = 0;
    for (const ChunkCells& cells : chunks) bytes += cells.ids.size() + cells.data.size();
    return bytes;
}

}  // namespace voxisle

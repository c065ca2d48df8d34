/*
 * Copies a map's blocks into plain byte arrays and writes them back. Take gathers the existing
 * chunks, copies them in parallel through ChunkCells::Of, then drops those that came back without
 * ids, so ApplyTo can index ids without testing for an empty array.
 */
#include "persistence/map_snapshot.h"

#include "engine/core/tasks.h"
#include "world/chunk.h"
#include "world/chunk_grid.h"
#include "world/chunk_index.h"
#include "world/map.h"

namespace voxisle {

ChunkCells ChunkCells::Of(const Chunk& chunk) {
    ChunkCells cells{chunk.position, std::vector<std::uint8_t>(Chunk::ARRAY_SIZE), {}};
    // OR-ing every byte leaves 0 only when all of them are 0, so one pass answers both questions:
    // ids 0, 5, 0 give 5.
    std::uint8_t anyId = 0, anyData = 0;
    for (int i = 0; i < Chunk::ARRAY_SIZE; ++i) {
        const DataBlock cell = chunk.GetBlock(i);
        cells.ids[i] = cell.blockID;
        anyId |= cell.blockID;
        anyData |= cell.data;
    }
    // Data bytes of a chunk without blocks are dropped with it; most chunks have none.
    if (anyId == 0) {
        cells.ids.clear();
    } else if (anyData != 0) {
        cells.data.resize(Chunk::ARRAY_SIZE);
        for (int i = 0; i < Chunk::ARRAY_SIZE; ++i) cells.data[i] = chunk.GetBlock(i).data;
    }
    return cells;
}

MapSnapshot MapSnapshot::Take(const Map& map) {
    std::vector<const Chunk*> existing;
    for (int i = 0; i < ChunkGrid::ARRAY_SIZE; ++i) {
        if (const Chunk* chunk = map.GetChunk(i)) existing.push_back(chunk);
    }
    std::vector<ChunkCells> copied(existing.size());
    engine::Tasks::ParallelFor(
        [&](int from, int to) {
            // Each index writes only its own presized slot, so the workers need no lock and the
            // order of the existing chunks is kept.
            for (int i = from; i < to; ++i) copied[i] = ChunkCells::Of(*existing[i]);
        },
        static_cast<int>(existing.size()));
    MapSnapshot snapshot;
    snapshot.chunks.reserve(copied.size());
    for (ChunkCells& cells : copied) {
        if (!cells.ids.empty()) snapshot.chunks.push_back(std::move(cells));
    }
    return snapshot;
}

// Chunks absent from the snapshot are not touched, so blocks the map already holds there stay.
void MapSnapshot::ApplyTo(Map& map) const {
    for (const ChunkCells& cells : chunks) {
        Chunk* chunk = map.GetChunkInstance(cells.position);
        for (int i = 0; i < Chunk::ARRAY_SIZE; ++i) {
            chunk->SetBlock(i, DataBlock(cells.ids[i], cells.HasData() ? cells.data[i] : 0));
        }
    }
}

std::size_t MapSnapshot::ByteCount() const {
    std::size_t bytes = 0;
    for (const ChunkCells& cells : chunks) bytes += cells.ids.size() + cells.data.size();
    return bytes;
}

}  // namespace voxisle

#pragma once
// MapLightMasks: the light masks every chunk of a map keeps (Chunk::GetLightMasks), read by map
// slot and by world column; a missing chunk reads as open sky. Main thread only, as the light is.

#include "world/block_index.h"
#include "world/chunk.h"
#include "world/chunk_block_index.h"
#include "world/chunk_grid.h"
#include "world/chunk_index.h"
#include "world/column_light.h"
#include "world/map.h"

namespace voxisle {

class MapLightMasks {
public:
    explicit MapLightMasks(const Map& map) : cells(&map) {}

    const Map& map() const { return *cells; }

    // The masks of the chunk in map slot `chunkIndex`.
    const Chunk::LightMasks& Get(int chunkIndex) const {
        const Chunk* chunk = cells->GetChunk(chunkIndex);
        return chunk != nullptr ? chunk->GetLightMasks() : open;
    }
    // The opacity of a cell on the map (1, 2 or 15).
    int Opacity(ChunkBlockIndex cell) const {
        return Get(cell.chunk)[static_cast<std::size_t>(BlockIndex::ToXZ(cell.block))].Opacity(
            BlockIndex::GetY(cell.block));
    }

    // The masks of a chunk that is missing: open sky in every column.
    static const Chunk::LightMasks& OpenSky() { return open; }

private:
    static inline const Chunk::LightMasks open{};
    const Map* cells;
};

}  // namespace voxisle

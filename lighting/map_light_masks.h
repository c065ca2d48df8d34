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

    // One world column's opacities: the masks of a chunk are looked up only when a read leaves
    // the chunk the read before was in.
    class Column {
    public:
        Column(const MapLightMasks& masks, int x, int z)
            : map(&masks),
              chunkColumn(x >> Chunk::X_BITS | (z >> Chunk::Z_BITS) << ChunkGrid::X_BITS),
              column(static_cast<std::size_t>((x & Chunk::X_MASK) | (z & Chunk::Z_MASK)
                                                                        << Chunk::X_BITS)) {}
        int Opacity(int y) { return Masks(y >> Chunk::Y_BITS).Opacity(y & Chunk::Y_MASK); }
        const ColumnLight& Masks(int chunkLayer) {  // the column's masks in that chunk layer
            if (chunkLayer != layer) {
                layer = chunkLayer;
                chunk = &map->Get(ChunkIndex::ToXYZ(chunkColumn, layer))[column];
            }
            return *chunk;
        }

    private:
        const MapLightMasks* map;
        int chunkColumn;     // ChunkIndex::ToXZ of its chunks
        std::size_t column;  // BlockIndex::ToXZ in them
        int layer = -1;
        const ColumnLight* chunk = nullptr;
    };

private:
    static inline const Chunk::LightMasks open{};
    const Map* cells;
};

}  // namespace voxisle

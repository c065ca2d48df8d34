#pragma once
// LightMaskCache: the ChunkLightMasks of a map's chunks during one whole-map light pass, each
// built the first time it is asked for; a missing chunk shares one open set. The storage stays
// for the next pass.
// Main thread only, as the light is.

#include <cstddef>
#include <memory>
#include <vector>

#include "lighting/chunk_light_masks.h"
#include "world/chunk_block_index.h"
#include "world/chunk_grid.h"
#include "world/chunk_index.h"
#include "world/map.h"

namespace voxisle {

class LightMaskCache {
public:
    LightMaskCache();

    // Forgets every chunk's masks and reads the installed catalogue again: the start of a pass
    // over `map`, which must outlive it.
    void Begin(const Map& map);
    const Map& map() const { return *cells; }

    // The masks of the chunk in map slot `chunkIndex`.
    const ChunkLightMasks& Get(int chunkIndex) {
        const ChunkLightMasks* masks = bySlot[static_cast<std::size_t>(chunkIndex)];
        return masks != nullptr ? *masks : Build(chunkIndex);
    }
    // The opacity of a cell on the map (1, 2 or 15).
    int Opacity(ChunkBlockIndex cell) {
        return Get(cell.chunk).Opacity(BlockIndex::ToXZ(cell.block), BlockIndex::GetY(cell.block));
    }

    // One world column's opacities: the masks of a chunk are looked up only when a read leaves
    // the chunk the read before was in.
    class Column {
    public:
        Column(LightMaskCache& cache, int x, int z)
            : masks(&cache),
              chunkColumn(x >> Chunk::X_BITS | (z >> Chunk::Z_BITS) << ChunkGrid::X_BITS),
              column((x & Chunk::X_MASK) | (z & Chunk::Z_MASK) << Chunk::X_BITS) {}
        int Opacity(int y) {  // y on the map
            if (y >> Chunk::Y_BITS != layer) {
                layer = y >> Chunk::Y_BITS;
                chunk = &masks->Get(ChunkIndex::ToXYZ(chunkColumn, layer));
            }
            return chunk->Opacity(column, y & Chunk::Y_MASK);
        }

    private:
        LightMaskCache* masks;
        int chunkColumn, column;  // ChunkIndex::ToXZ of its chunks, BlockIndex::ToXZ in them
        int layer = -1;
        const ChunkLightMasks* chunk = nullptr;
    };

private:
    const ChunkLightMasks& Build(int chunkIndex);

    const Map* cells = nullptr;
    ChunkLightMasks::KindBits kinds{};
    std::vector<const ChunkLightMasks*> bySlot;  // one per map slot; null: not asked for yet
    std::vector<std::unique_ptr<ChunkLightMasks>> built;  // the first `used` serve this pass
    std::size_t used = 0;
    ChunkLightMasks open;
};

}  // namespace voxisle

/*
 * Fills chunk masks on first request and remembers them per map slot; Begin must run first, as
 * Build reads its map.
 */
#include "lighting/light_mask_cache.h"

#include <algorithm>

#include "world/chunk_grid.h"

namespace voxisle {

LightMaskCache::LightMaskCache() : bySlot(ChunkGrid::ARRAY_SIZE, nullptr) { open.SetOpen(); }

void LightMaskCache::Begin(const Map& map) {
    cells = &map;
    kinds = ChunkLightMasks::ReadKindBits();
    std::fill(bySlot.begin(), bySlot.end(), nullptr);
    // Build then refills the kept sets from the first.
    used = 0;
}

const ChunkLightMasks& LightMaskCache::Build(int chunkIndex) {
    const Chunk* chunk = cells->GetChunk(chunkIndex);
    const ChunkLightMasks* masks = &open;
    if (chunk != nullptr) {
        // Growth moves only the owning pointers, so addresses already in bySlot stay valid.
        if (used == built.size()) built.push_back(std::make_unique<ChunkLightMasks>());
        ChunkLightMasks& next = *built[used++];
        next.Build(*chunk, kinds);
        masks = &next;
    }
    bySlot[static_cast<std::size_t>(chunkIndex)] = masks;
    return *masks;
}

}  // namespace voxisle

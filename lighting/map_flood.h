#pragma once
// MapFlood: the spreading flood of a whole-map light pass over one field's stored levels, the
// cells' opacities taken from the chunks' light masks and, for the sky, a cell's direct sun the
// level it shows anyway. A queued cell is 32 bits, its map cell and the step that reached it,
// and spreads the level it holds when it is taken; what belongs to its chunk is looked up once
// per cell taken and serves every neighbour in the same chunk. It stores without marking chunks
// for new colours: the pass marks every chunk when it ends. Main thread only.

#include <cstdint>

#include "lighting/direct_sun_lightmap.h"
#include "lighting/light_chunk.h"
#include "lighting/light_queue.h"
#include "lighting/voxel_lightmap.h"
#include "world/chunk_block_index.h"
#include "world/column_light.h"
#include "world/cube_side.h"
#include "world/map.h"

namespace voxisle {

class MapFlood {
public:
    // The cells waiting to spread, shared by every whole-map pass: one pass at a time.
    static inline FloodQueue<std::uint32_t> queue{1u << 18};

    // `sun` is the sky's direct sun, or null for a field that shows nothing but its levels.
    MapFlood(const Map& cells, VoxelLightmap& stored, const DirectSunLightmap* sun)
        : map(cells), levels(stored), direct(sun) {}

    // Queues a cell reached by a step along `dir` (so it spreads every way but back).
    static void Push(ChunkBlockIndex cell, CubeSide dir) {
        queue.Push(static_cast<std::uint32_t>(cell.chunk) << 15 |
                   static_cast<std::uint32_t>(cell.block) | static_cast<std::uint32_t>(dir) << 28);
    }
    // The two halves of a queued entry.
    static ChunkBlockIndex CellOf(std::uint32_t entry) {
        return {static_cast<int>(entry >> 15 & 0x1FFF), static_cast<int>(entry & 0x7FFF)};
    }
    static CubeSide StepOf(std::uint32_t entry) { return static_cast<CubeSide>(entry >> 28); }
    // Offers `level` to the cells of one column of one chunk, `cell` and those the bits of
    // `heights` pick above it (bit 0 is `cell`), each from its neighbour behind it along `dir`,
    // as a cell taken from the queue does: stored where what the cell's opacity leaves beats
    // what it shows, and then queued when it can light another.
    void Spread(ChunkBlockIndex cell, std::uint32_t heights, int level, CubeSide dir);
    // Spreads until the queue is empty.
    void Run();

private:
    // What the flood reads of one chunk; null parts read as open sky, no direct sun and dark.
    struct ChunkView {
        int chunk = -1;
        const ColumnLight* masks = nullptr;
        const SunRay* rays = nullptr;
        LightChunk* lights = nullptr;
    };
    ChunkView View(int chunk) const;
    // The level the cell shows: its direct sun, or its stored level when that is more.
    static int Level(const ChunkView& view, int block);
    // Offers `level` to the cell: what its opacity leaves is stored where it beats both its
    // direct sun and its stored level, and the cell queued when it can light another.
    inline void Offer(ChunkView& view, int block, int level, CubeSide dir);

    const Map& map;
    VoxelLightmap& levels;
    const DirectSunLightmap* direct;
};

}  // namespace voxisle

#pragma once
// SeedArea: what the sky's seeds of one chunk column read, gathered once: the rays of its columns
// and of a border one column wide around them, and the light masks of the chunks of the 3 × 3
// chunk columns it touches, layer by layer. Off the map a ray is 0, full sun at every height,
// which takes no light from a neighbour, so an edge column needs no test of its own.

#include <cstddef>

#include "lighting/direct_sun_lightmap.h"
#include "lighting/map_light_masks.h"
#include "lighting/sun_ray.h"
#include "world/chunk.h"
#include "world/chunk_grid.h"
#include "world/column_light.h"

namespace voxisle {

class SeedArea {
public:
    static constexpr int SPAN = Chunk::X_SIZE + 2;  // columns a side, the border included

    SeedArea(const MapLightMasks& masks, const DirectSunLightmap& lightmap, int cx, int cz);

    // Column (i, k) of the area is world column (32 cx + i - 1, 32 cz + k - 1).
    SunRay Ray(int i, int k) const { return rays[k][i]; }

    // One column's masks, layer by layer.
    class Column {
    public:
        Column(const SeedArea& area, int i, int k)
            : layers(area.chunks[(k + Chunk::Z_MAX) >> Chunk::Z_BITS]
                                [(i + Chunk::X_MAX) >> Chunk::X_BITS]),
              column(static_cast<std::size_t>(((i - 1) & Chunk::X_MASK) | ((k - 1) & Chunk::Z_MASK)
                                                                              << Chunk::X_BITS)) {}
        const ColumnLight& Masks(int chunkLayer) const { return layers[chunkLayer][column]; }
        int Opacity(int y) const { return Masks(y >> Chunk::Y_BITS).Opacity(y & Chunk::Y_MASK); }

    private:
        const ColumnLight* const* layers;
        std::size_t column;  // BlockIndex::ToXZ in its chunks
    };

private:
    SunRay rays[SPAN][SPAN];  // by z, then x
    // The masks of chunk column (cx + dx - 1, cz + dz - 1) by [dz][dx][layer]; open sky where a
    // chunk is missing or the chunk column is off the map.
    const ColumnLight* chunks[3][3][ChunkGrid::Y_SIZE];
};

}  // namespace voxisle

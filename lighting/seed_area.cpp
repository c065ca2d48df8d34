#include "lighting/seed_area.h"

#include <algorithm>

#include "world/chunk_index.h"
#include "world/map.h"

namespace voxisle {

SeedArea::SeedArea(const MapLightMasks& masks, const DirectSunLightmap& lightmap, int cx, int cz) {
    // Row by row: the chunk column's own 32 rays of the row in one copy, and one ray from each
    // chunk column beside it.
    constexpr int LAST = ChunkGrid::X_SIZE - 1;
    for (int k = 0; k < SPAN; ++k) {
        SunRay* row = rays[k];
        const int z = cz * Chunk::Z_SIZE + k - 1;
        if (z < 0 || z >= Map::Z_SIZE) {
            std::fill(row, row + SPAN, SunRay());
            continue;
        }
        const int zc = z >> Chunk::Z_BITS;
        const int first = (z & Chunk::Z_MASK) << Chunk::X_BITS;  // the row's first ray in its chunk
        const auto rowOf = [&](int x) {
            return lightmap.GetChunk(DirectSunLightmap::ToChunkIndex(x, zc)).data() + first;
        };
        std::copy_n(rowOf(cx), Chunk::X_SIZE, row + 1);
        row[0] = cx > 0 ? rowOf(cx - 1)[Chunk::X_MAX] : SunRay();
        row[SPAN - 1] = cx < LAST ? rowOf(cx + 1)[0] : SunRay();
    }
    for (int dz = 0; dz < 3; ++dz) {
        for (int dx = 0; dx < 3; ++dx) {
            const int x = cx + dx - 1, z = cz + dz - 1;
            const bool onMap = x >= 0 && z >= 0 && x < ChunkGrid::X_SIZE && z < ChunkGrid::Z_SIZE;
            for (int y = 0; y < ChunkGrid::Y_SIZE; ++y) {
                chunks[dz][dx][y] =
                    onMap ? masks.Get(ChunkIndex::ToXYZ(DirectSunLightmap::ToChunkIndex(x, z), y))
                                .data()
                          : MapLightMasks::OpenSky().data();
            }
        }
    }
}

}  // namespace voxisle

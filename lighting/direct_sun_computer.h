#pragma once
// DirectSunComputer: the direct sun of world columns, found by walking each column down from the
// top of the world to the first cell that stops the sky, and through a fluid below it to the
// fluid's end. A whole chunk's columns walk the light masks it keeps; a single column walks its
// cells.

#include <cstdint>

#include "lighting/direct_sun_lightmap.h"
#include "lighting/map_light_masks.h"
#include "lighting/sun_ray.h"
#include "world/chunk.h"
#include "world/map.h"

namespace voxisle {

class DirectSunComputer {
public:
    DirectSunComputer() = delete;

    // Continues a column's walk down the 32 cells of one chunk: wY is the chunk's lowest world y
    // and index the block index of the column's top cell in it. The result is unfinished
    // (rayInFluid 0) when the walk reaches the chunk's bottom.
    static SunRay ComputeSunRay(SunRay ray, int wY, const Chunk& chunk, int index);
    // The same walk over a column's light masks (ColumnLight::stops and fluid).
    static SunRay ComputeSunRay(SunRay ray, int wY, std::uint32_t stops, std::uint32_t fluid);
    // Continues the unfinished walks of the 1024 columns of a chunk; finished ones stay.
    static void ComputeDirectSun(DirectSunLightmap::ChunkRays& rays, const Chunk& chunk);
    // The same over the chunk's masks, wY its lowest world y; returns how many are unfinished.
    static int ComputeDirectSun(DirectSunLightmap::ChunkRays& rays, const Chunk::LightMasks& masks,
                                int wY);
    // Every column of the map, top chunk first; missing chunks are air. The rays must be fresh.
    static void ComputeDirectSun(const Map& map, DirectSunLightmap& lightmap);
    // The columns of one chunk column (DirectSunLightmap::ToChunkIndex), whose rays must be fresh;
    // the walk ends at the chunk where the last of them finishes.
    static void ComputeDirectSun(const Map& map, DirectSunLightmap& lightmap, int chunkColumn);
    // Walks column (x, z) again from the top, stores its ray and returns it.
    static SunRay RecomputeDirectSun(const Map& map, DirectSunLightmap& lightmap, int x, int z);
};

}  // namespace voxisle

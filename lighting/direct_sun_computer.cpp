#include "lighting/direct_sun_computer.h"

#include "world/block_index.h"
#include "world/block_position.h"
#include "world/chunk_grid.h"
#include "world/chunk_index.h"

namespace voxisle {

// The column is contiguous in the cell array, y lowest, so the walk steps the index down by one.
SunRay DirectSunComputer::ComputeSunRay(SunRay ray, int wY, const Chunk& chunk, int index) {
    for (int y = wY + Chunk::Y_MAX; y >= wY; --y, index -= BlockIndex::DY) {
        const DataBlock cell = chunk.GetBlock(index);
        if (ray.ray == 0) {
            if (cell.GetOpaque() == 1) continue;  // empty or see-through: the sky goes on
            ray.ray = static_cast<std::uint16_t>(y + 1);
            if (cell.IsFluid()) continue;  // under a fluid surface now
        } else if (cell.IsFluid()) {
            continue;
        }
        ray.rayInFluid = static_cast<std::uint16_t>(y + 1);
        return ray;
    }
    return ray;
}

void DirectSunComputer::ComputeDirectSun(DirectSunLightmap::ChunkRays& rays, const Chunk& chunk) {
    const int wY = chunk.position.y * Chunk::Y_SIZE;
    for (int i = 0; i < DirectSunLightmap::CHUNK_ARRAY_SIZE; ++i) {
        SunRay& ray = rays[i];
        if (ray.rayInFluid == 0)
            ray = ComputeSunRay(ray, wY, chunk, BlockIndex::ToXYZ(i, Chunk::Y_MAX));
    }
}

void DirectSunComputer::ComputeDirectSun(const Map& map, DirectSunLightmap& lightmap) {
    for (int column = 0; column < DirectSunLightmap::GRID_ARRAY_SIZE; ++column) {
        ComputeDirectSun(map, lightmap, column);
    }
}

void DirectSunComputer::ComputeDirectSun(const Map& map, DirectSunLightmap& lightmap,
                                         int chunkColumn) {
    DirectSunLightmap::ChunkRays& rays = lightmap.GetChunk(chunkColumn);
    for (int y = ChunkGrid::Y_MAX; y >= 0; --y) {
        const Chunk* chunk = map.GetChunk(ChunkIndex::ToXYZ(chunkColumn, y));
        if (chunk != nullptr) ComputeDirectSun(rays, *chunk);
    }
}

SunRay DirectSunComputer::RecomputeDirectSun(const Map& map, DirectSunLightmap& lightmap, int x,
                                             int z) {
    SunRay ray;
    const int top = BlockPosition::ToIndex(x & Chunk::X_MASK, Chunk::Y_MAX, z & Chunk::Z_MASK);
    for (int y = ChunkGrid::Y_MAX; y >= 0 && ray.rayInFluid == 0; --y) {
        const Chunk* chunk = map.GetChunk(x >> Chunk::X_BITS, y, z >> Chunk::Z_BITS);
        if (chunk != nullptr) ray = ComputeSunRay(ray, y * Chunk::Y_SIZE, *chunk, top);
    }
    lightmap.SetRay(x, z, ray);
    return ray;
}

}  // namespace voxisle

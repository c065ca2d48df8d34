#include "lighting/direct_sun_computer.h"

#include <bit>
#include <cstddef>

#include "world/block_index.h"
#include "world/block_position.h"
#include "world/chunk_grid.h"
#include "world/chunk_index.h"

namespace voxisle {

namespace {

// The height in its chunk of the highest set bit; the mask is not 0.
int Highest(std::uint32_t mask) { return Chunk::Y_MAX - std::countl_zero(mask); }

}  // namespace

// The column is contiguous in the cell array, y lowest, so the walk steps the index down by one.
SunRay DirectSunComputer::ComputeSunRay(SunRay ray, int wY, const Chunk& chunk, int index) {
    for (int y = wY + Chunk::Y_MAX; y >= wY; --y, index -= BlockIndex::DY) {
        const DataBlock cell = chunk.GetBlock(index);
        if (ray.ray == 0) {
            if (cell.GetOpaque() == 1) continue;  // empty or see-through: the sky goes on
            // Heights are kept as y + 1, so 0 stays free for "not found yet": sky-stopping fluid
            // at 38 to 40 over stone at 37 gives ray 41, rayInFluid 38.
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

// The highest stopping cell ends the sky; under a fluid surface, the highest cell below it that
// is no fluid ends the way through.
SunRay DirectSunComputer::ComputeSunRay(SunRay ray, int wY, std::uint32_t stops,
                                        std::uint32_t fluid) {
    std::uint32_t below = ~0u;  // the cells the walk through fluid may still end at
    if (ray.ray == 0) {
        if (stops == 0) return ray;
        const int y = Highest(stops);
        ray.ray = static_cast<std::uint16_t>(wY + y + 1);
        if ((fluid >> y & 1) == 0) {
            ray.rayInFluid = ray.ray;
            return ray;
        }
        below = (1u << y) - 1;
    }
    const std::uint32_t ends = ~fluid & below;
    if (ends != 0) ray.rayInFluid = static_cast<std::uint16_t>(wY + Highest(ends) + 1);
    return ray;
}

void DirectSunComputer::ComputeDirectSun(DirectSunLightmap::ChunkRays& rays, const Chunk& chunk) {
    ComputeDirectSun(rays, chunk.GetLightMasks(), chunk.position.y * Chunk::Y_SIZE);
}

int DirectSunComputer::ComputeDirectSun(DirectSunLightmap::ChunkRays& rays,
                                        const Chunk::LightMasks& masks, int wY) {
    int unfinished = 0;
    for (std::size_t i = 0; i < rays.size(); ++i) {
        SunRay& ray = rays[i];
        if (ray.rayInFluid != 0) continue;
        ray = ComputeSunRay(ray, wY, masks[i].stops, masks[i].fluid);
        unfinished += ray.rayInFluid == 0;
    }
    return unfinished;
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
        if (chunk == nullptr) continue;
        if (ComputeDirectSun(rays, chunk->GetLightMasks(), y * Chunk::Y_SIZE) == 0) return;
    }
}

SunRay DirectSunComputer::RecomputeDirectSun(const Map& map, DirectSunLightmap& lightmap, int x,
                                             int z) {
    SunRay ray;
    // One index serves every chunk of the column, as only the chunk's y changes.
    const int top = BlockPosition::ToIndex(x & Chunk::X_MASK, Chunk::Y_MAX, z & Chunk::Z_MASK);
    for (int y = ChunkGrid::Y_MAX; y >= 0 && ray.rayInFluid == 0; --y) {
        const Chunk* chunk = map.GetChunk(x >> Chunk::X_BITS, y, z >> Chunk::Z_BITS);
        if (chunk != nullptr) ray = ComputeSunRay(ray, y * Chunk::Y_SIZE, *chunk, top);
    }
    lightmap.SetRay(x, z, ray);
    return ray;
}

}  // namespace voxisle

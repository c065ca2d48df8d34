#include "lighting/sun_computer.h"

#include <algorithm>

#include "lighting/direct_sun_computer.h"
#include "lighting/light_computer_utils.h"
#include "world/chunk_grid.h"
#include "world/chunk_index.h"
#include "world/map_utils.h"

namespace voxisle {

namespace {

constexpr int CHUNK_COLUMNS = ChunkGrid::X_SIZE;  // chunk columns per side

// A chunk column with no chunk has every ray 0.
bool HasChunks(const Map& map, int cx, int cz) {
    const int column = DirectSunLightmap::ToChunkIndex(cx, cz);
    for (int y = 0; y <= ChunkGrid::Y_MAX; ++y) {
        if (map.GetChunk(ChunkIndex::ToXYZ(column, y)) != nullptr) return true;
    }
    return false;
}

}  // namespace

void SunComputer::ComputeMapLight(Map& map, DirectSunLightmap& directSunLightmap,
                                  SunLightmap& sunLightmap) {
    DirectSunComputer::ComputeDirectSun(map, directSunLightmap);
    lightList.Clear();
    // Seeds lie where rays differ, so a column pair with no chunk on either side has none.
    for (int cz = 0; cz < CHUNK_COLUMNS; ++cz) {
        for (int cx = 0; cx < CHUNK_COLUMNS; ++cx) {
            if (HasChunks(map, cx, cz) || (cx + 1 < CHUNK_COLUMNS && HasChunks(map, cx + 1, cz)) ||
                (cz + 1 < CHUNK_COLUMNS && HasChunks(map, cx, cz + 1))) {
                GatherDirectLight(directSunLightmap, cx, cz);
            }
        }
    }
    LightComputerUtils::SpreadLight(sunLightmap, lightList);
}

void SunComputer::GatherDirectLight(const DirectSunLightmap& directSunLightmap, int cx, int cz) {
    constexpr int LAST = Map::X_SIZE - 1;
    for (int bz = 0; bz < Chunk::Z_SIZE; ++bz) {
        for (int bx = 0; bx < Chunk::X_SIZE; ++bx) {
            const int x = cx * Chunk::X_SIZE + bx, z = cz * Chunk::Z_SIZE + bz;
            const SunRay ray = directSunLightmap.GetRay(x, z);
            const int r = ray.ray;
            if (x < LAST) {
                const int rx = directSunLightmap.GetRay(x + 1, z).ray;
                if (r < rx) FillRay(lightList, x, r, z, rx);
                if (rx < r) FillRay(lightList, x + 1, rx, z, r);
            }
            if (z < LAST) {
                const int rz = directSunLightmap.GetRay(x, z + 1).ray;
                if (r < rz) FillRay(lightList, x, r, z, rz);
                if (rz < r) FillRay(lightList, x, rz, z + 1, r);
            }
            if (ray.rayInFluid < ray.ray) FillFluidRay(lightList, x, z, ray);
        }
    }
}

void SunComputer::FillRay(LightQueue& list, int x, int y, int z, int upperRay) {
    ChunkBlockIndex index = WorldPosition::ToChunkAndBlockIndex(x, y, z);
    for (int level = y; level < upperRay; ++level, index = ChunkBlockIndex::AddY(index)) {
        LightComputerUtils::AddLightPoint(list, index, CubeSide::Bottom, SunLightmap::MAX_LIGHT);
    }
}

// Direct light under a surface falls by 2 per cell: 13 at the top fluid cell, 1 seven below.
void SunComputer::FillFluidRay(LightQueue& list, int x, int z, SunRay ray) {
    const int lowest = std::max<int>(ray.rayInFluid, ray.ray - 6);
    for (int y = lowest; y < ray.ray; ++y) {
        LightComputerUtils::AddLightPoint(list, x, y, z, CubeSide::Bottom,
                                          DirectSunLightmap::ComputeLight(ray, y));
    }
}

void SunComputer::Recompute(Map& map, DirectSunLightmap& directSunLightmap,
                            SunLightmap& sunLightmap, Vector3i pos) {
    const SunRay before = directSunLightmap.GetRay(pos.x, pos.z);
    const SunRay after =
        DirectSunComputer::RecomputeDirectSun(map, directSunLightmap, pos.x, pos.z);
    lightList.Clear();
    removeList.Clear();
    if (before == after) {
        RecomputeCell(map, directSunLightmap, sunLightmap, pos);
        return;
    }
    MarkDirectChange(map, pos, before, after);
    QueueColumnChange(sunLightmap, pos, before, after);
    LightComputerUtils::RemoveLight(sunLightmap, removeList, lightList);
}

void SunComputer::MarkDirectChange(Map& map, Vector3i pos, SunRay before, SunRay after) {
    const int lowest = std::min({before.ray, before.rayInFluid, after.ray, after.rayInFluid});
    const int highest = std::max(before.ray, after.ray);
    for (int y = lowest; y < highest; ++y) {
        if (DirectSunLightmap::ComputeLight(after, y) != DirectSunLightmap::ComputeLight(before, y)) {
            MapUtils::MarkLightAsDirty(map, WorldPosition::ToChunkAndBlockIndex(pos.x, y, pos.z));
        }
    }
}

// A neighbour that now lights the cell more than it holds cannot owe its light to the cell: what
// the cell lit is dimmer than the cell.
void SunComputer::RecomputeCell(const Map& map, const DirectSunLightmap& directSunLightmap,
                                SunLightmap& sunLightmap, Vector3i pos) {
    const ChunkBlockIndex index = WorldPosition::ToChunkAndBlockIndex(pos);
    const int former = sunLightmap.GetLight(index, pos.y);
    const int direct = directSunLightmap.GetLight(index, pos.y);
    const LightPoint brightest = LightComputerUtils::GetMaxAdjacentLight(sunLightmap, pos);
    const int inflow = brightest.light - map.GetBlock(index).GetOpaque();
    if (inflow > former) {
        lightList.Push(brightest);
        LightComputerUtils::SpreadLight(sunLightmap, lightList);
        return;
    }
    if (std::max(direct, inflow) >= former) return;  // the cell keeps its level
    QueueLoss(sunLightmap, pos, former, direct, true);
    LightComputerUtils::RemoveLight(sunLightmap, removeList, lightList);
}

// Only heights between the lowest and the highest of the four heights can change level: above
// them both rays give 15, below them both give 0.
void SunComputer::QueueColumnChange(SunLightmap& sunLightmap, Vector3i pos, SunRay before,
                                    SunRay after) {
    const int lowest = std::min({before.ray, before.rayInFluid, after.ray, after.rayInFluid});
    const int highest = std::max(before.ray, after.ray);
    const auto darkened = [&](int y) {
        return y == pos.y || (y >= lowest && y < highest &&
                              DirectSunLightmap::ComputeLight(after, y) <
                                  DirectSunLightmap::ComputeLight(before, y));
    };
    const auto former = [&](int y) {
        return std::max(DirectSunLightmap::ComputeLight(before, y),
                        sunLightmap.GetIndirectLight(pos.x, y, pos.z));
    };
    // The edited cell's opacity changed as well, so it always loses what it held.
    QueueLoss(sunLightmap, pos, former(pos.y), DirectSunLightmap::ComputeLight(after, pos.y), true);
    for (int y = lowest; y < highest; ++y) {
        if (y == pos.y) continue;
        const int direct = DirectSunLightmap::ComputeLight(after, y);
        if (darkened(y)) {
            // The cell above, unless it is cleared too, may hold light that came from here.
            QueueLoss(sunLightmap, {pos.x, y, pos.z}, former(y), direct, !darkened(y + 1));
        } else if (direct > DirectSunLightmap::ComputeLight(before, y)) {
            // Full direct sun hides the indirect level: cleared, it can never show stale.
            if (direct == SunLightmap::MAX_LIGHT) sunLightmap.Clear(pos.x, y, pos.z);
            if (direct >= 2) {
                LightComputerUtils::AddLightPoint(lightList, pos.x, y, pos.z, CubeSide::Bottom,
                                                  direct);
            }
        }
    }
}

// Direct light never needs to spread up: the cell above has at least as much of it.
void SunComputer::QueueLoss(SunLightmap& sunLightmap, Vector3i pos, int former, int direct,
                            bool up) {
    const ChunkBlockIndex index = WorldPosition::ToChunkAndBlockIndex(pos);
    sunLightmap.Clear(pos);
    LightComputerUtils::AddLightPoint(removeList, index, CubeSide::Bottom, former);
    if (up) LightComputerUtils::AddLightPoint(removeList, index, CubeSide::Top, former);
    if (direct >= 2) LightComputerUtils::AddLightPoint(lightList, index, CubeSide::Bottom, direct);
}

}  // namespace voxisle

#include "lighting/sun_computer.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "lighting/direct_sun_computer.h"
#include "lighting/light_computer_utils.h"
#include "lighting/map_flood.h"
#include "lighting/seed_area.h"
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

// Row by row of chunk columns: the direct sun of a row, then the seeds of the row before it,
// flooded at once while the cells they read are still in cache. Seeds read the rays of the rows
// on both sides, and no light reaches further than 14 cells from its seed, so the flood never
// enters a column whose ray is still to come; the flood's result does not depend on its order.
void SunComputer::ComputeMapLight(Map& map, DirectSunLightmap& directSunLightmap,
                                  SunLightmap& sunLightmap) {
    sunLightmap.SetMarking(false);
    MapFlood::queue.Clear();
    const MapLightMasks masks(map);
    MapFlood flood(map, sunLightmap.Indirect(), &directSunLightmap);
    bool filled[CHUNK_COLUMNS][CHUNK_COLUMNS];
    for (int cz = 0; cz < CHUNK_COLUMNS; ++cz) {
        for (int cx = 0; cx < CHUNK_COLUMNS; ++cx) filled[cz][cx] = HasChunks(map, cx, cz);
    }
    // Every ray of a chunk column without chunks is 0, so its columns hold seeds only beside a
    // chunk column with some.
    const auto filledAt = [&](int cx, int cz) {
        return cx >= 0 && cz >= 0 && cx < CHUNK_COLUMNS && cz < CHUNK_COLUMNS && filled[cz][cx];
    };
    const auto seedAndFlood = [&](int cz) {
        for (int cx = 0; cx < CHUNK_COLUMNS; ++cx) {
            if (filledAt(cx, cz) || filledAt(cx - 1, cz) || filledAt(cx + 1, cz) ||
                filledAt(cx, cz - 1) || filledAt(cx, cz + 1)) {
                GatherDirectLight(masks, directSunLightmap, flood, cx, cz);
                flood.Run();
            }
        }
    };
    for (int cz = 0; cz < CHUNK_COLUMNS; ++cz) {
        for (int cx = 0; cx < CHUNK_COLUMNS; ++cx) {
            if (filled[cz][cx]) {
                DirectSunComputer::ComputeDirectSun(map, directSunLightmap,
                                                    DirectSunLightmap::ToChunkIndex(cx, cz));
            }
        }
        if (cz > 0) seedAndFlood(cz - 1);
    }
    seedAndFlood(CHUNK_COLUMNS - 1);
    sunLightmap.SetMarking(true);
}

namespace {

// The bits of heights from ... to - 1 among the 32 from `base`.
std::uint32_t Heights(int from, int to, int base) {
    const int lo = std::clamp(from - base, 0, Chunk::Y_SIZE);
    const int hi = std::clamp(to - base, 0, Chunk::Y_SIZE);
    if (hi <= lo) return 0;
    return static_cast<std::uint32_t>((std::uint64_t{1} << hi) - (std::uint64_t{1} << lo));
}

// Whether the cell under height y of a column, where its sky or its way through fluid ends, lets
// light in from the cell at y.
bool LetsLightIn(const SeedArea::Column& column, int y) {
    return y > 0 && column.Opacity(y - 1) < SunLightmap::MAX_LIGHT;
}

// One column of a SeedArea as its seeds see it: its ray, its four sides' rays (-x, +x, -z, +z)
// and the masks of those sides, then of the column itself for the cells below.
struct SeedColumn {
    SunRay ray;
    SunRay sides[4];
    SeedArea::Column cells[5];

    SeedColumn(const SeedArea& area, int i, int k)
        : ray(area.Ray(i, k)),
          sides{area.Ray(i - 1, k), area.Ray(i + 1, k), area.Ray(i, k - 1), area.Ray(i, k + 1)},
          cells{{area, i - 1, k},
                {area, i + 1, k},
                {area, i, k - 1},
                {area, i, k + 1},
                {area, i, k}} {}

    // The seeds among the partly lit cells from `lowest` (at least the ray's height - 6, so at
    // level 3 or more) up to the column's ray, all under its fluid's surface. Such a cell lights
    // a side cell whose direct level its opacity leaves it above:
    // - below the side's way through fluid (direct level 0) unless the side cell costs 15;
    // - above it only where the side's sky ends higher, 2 less a cell higher: a side cell costing
    //   1 always, one costing 2 only when the side's sky ends at least 2 cells higher.
    // Within the column's run of fluid the cell below is fluid, 2 dimmer and costing 2: full; so
    // below only the lowest cell of the run lights anything, when it is the run's end and what
    // ends it lets light in. Per chunk layer, bit operations on the sides' masks.
    void GatherPartLight(int x, int z, int lowest) const {
        const int top = ray.ray;
        const bool belowTakes = lowest == ray.rayInFluid && LetsLightIn(cells[4], lowest);
        for (int base = lowest & ~Chunk::Y_MASK; base < top; base += Chunk::Y_SIZE) {
            const int layer = base >> Chunk::Y_BITS;
            std::uint32_t seeds = belowTakes ? Heights(lowest, lowest + 1, base) : 0;
            for (int i = 0; i < 4; ++i) {
                const ColumnLight& side = cells[i].Masks(layer);
                const int end = sides[i].rayInFluid;
                seeds |= Heights(lowest, std::min(top, end), base) & ~(side.stops & ~side.dim);
                if (sides[i].ray > top) {
                    const std::uint32_t takes =
                        ~side.stops | (sides[i].ray - top >= 2 ? side.dim : 0);
                    seeds |= Heights(std::max(lowest, end), top, base) & takes;
                }
            }
            for (seeds &= Heights(lowest, top, base); seeds != 0; seeds &= seeds - 1) {
                MapFlood::Push(
                    WorldPosition::ToChunkAndBlockIndex(x, base + std::countr_zero(seeds), z),
                    CubeSide::Bottom);
            }
        }
    }

    // A fully lit cell (level 15) at height y lights a side cell that its opacity, 1, leaves less
    // than 14 exactly where the side's own sky ends higher (y < the side's ray); a side cell
    // costing 2 needs its direct level below 13, tested cell by cell, as such cells are few; a
    // side cell costing 15 takes nothing. So per chunk layer the side cells a side's open mask
    // picks over its range take the light straight away, as the flood would give it from the
    // fully lit cell, which then has nothing left to light but maybe the cell below: only the
    // first cell of the column's sky can light that, the cell that stops the sky, when that is
    // no fluid and lets light in. That one is queued.
    void GatherFullLight(MapFlood& flood, int x, int z, int from, int to) const {
        constexpr int DX[4] = {-1, 1, 0, 0}, DZ[4] = {0, 0, -1, 1};
        constexpr CubeSide STEP[4] = {CubeSide::Left, CubeSide::Right, CubeSide::Back,
                                      CubeSide::Front};
        if (from == ray.ray && ray.rayInFluid == ray.ray && LetsLightIn(cells[4], from)) {
            MapFlood::Push(WorldPosition::ToChunkAndBlockIndex(x, from, z), CubeSide::Bottom);
        }
        for (int base = from & ~Chunk::Y_MASK; base < to; base += Chunk::Y_SIZE) {
            for (int i = 0; i < 4; ++i) {
                const std::uint32_t reached = Heights(from, sides[i].ray, base);
                if (reached == 0) continue;
                const ColumnLight& side = cells[i].Masks(base >> Chunk::Y_BITS);
                std::uint32_t lit = reached & ~side.stops;
                for (std::uint32_t dim = reached & side.dim; dim != 0; dim &= dim - 1) {
                    const int y = base + std::countr_zero(dim);
                    if (DirectSunLightmap::ComputeLight(sides[i], y) < SunLightmap::MAX_LIGHT - 2) {
                        lit |= 1u << (y - base);
                    }
                }
                if (lit != 0) {
                    flood.Spread(WorldPosition::ToChunkAndBlockIndex(x + DX[i], base, z + DZ[i]),
                                 lit, SunLightmap::MAX_LIGHT, STEP[i]);
                }
            }
        }
    }
};

}  // namespace

// A side whose sky ends at the column's own height and whose fluid reaches no deeper than the
// column's lowest seeding cell shows every cell from there up at the column's own level, and
// takes nothing from it; beside four such sides only the lowest cell of a fluid run, over what
// is not fluid, can seed, into the cell below.
void SunComputer::GatherDirectLight(const MapLightMasks& masks,
                                    const DirectSunLightmap& directSunLightmap, MapFlood& flood,
                                    int cx, int cz) {
    const SeedArea area(masks, directSunLightmap, cx, cz);
    for (int bz = 0; bz < Chunk::Z_SIZE; ++bz) {
        for (int bx = 0; bx < Chunk::X_SIZE; ++bx) {
            const int x = cx * Chunk::X_SIZE + bx, z = cz * Chunk::Z_SIZE + bz;
            const SunRay ray = area.Ray(bx + 1, bz + 1);
            const int lowest = std::max<int>(ray.rayInFluid, ray.ray - 6);
            const auto alike = [&](SunRay side) {
                return side.ray == ray.ray && side.rayInFluid <= lowest;
            };
            if (alike(area.Ray(bx, bz + 1)) && alike(area.Ray(bx + 2, bz + 1)) &&
                alike(area.Ray(bx + 1, bz)) && alike(area.Ray(bx + 1, bz + 2))) {
                if (lowest != ray.rayInFluid || lowest == ray.ray) continue;
                if (LetsLightIn(SeedArea::Column(area, bx + 1, bz + 1), lowest)) {
                    MapFlood::Push(WorldPosition::ToChunkAndBlockIndex(x, lowest, z),
                                   CubeSide::Bottom);
                }
                continue;
            }
            const SeedColumn column(area, bx + 1, bz + 1);
            int highest = ray.ray;
            for (const SunRay side : column.sides) highest = std::max<int>(highest, side.ray);
            if (lowest >= highest) continue;  // no fluid under its sky, and no side ends higher
            // Under the column's own sky: the few partly lit cells of its fluid.
            if (lowest < ray.ray) column.GatherPartLight(x, z, lowest);
            const int fullFrom = std::max<int>(lowest, ray.ray);
            if (fullFrom < highest) column.GatherFullLight(flood, x, z, fullFrom, highest);
        }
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
        if (DirectSunLightmap::ComputeLight(after, y) !=
            DirectSunLightmap::ComputeLight(before, y)) {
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

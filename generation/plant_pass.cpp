#include "generation/plant_pass.h"

#include <algorithm>
#include <bit>

#include "engine/core/random.h"
#include "lighting/sun_lightmap.h"
#include "world/block_index.h"
#include "world/catalogue_tables.h"
#include "world/chunk_index.h"
#include "world/map_utils.h"
#include "world/world_position.h"

namespace voxisle {

void PlantPass::Run(Map& map, int maxX, int maxZ, Kinds kinds, std::span<const RandomBlock> flora,
                    HeightMap* heights) {
    if (maxX <= 0 || maxZ <= 0) return;
    // Walking the map in the draws' order misses the cache at nearly every column (the next z
    // is 2 KB further in the chunk). The columns go in strips one chunk wide in x instead, whose
    // draws follow each other's.
    PlantPass pass(map, maxZ, kinds, heights);
    for (int x0 = 0; x0 < maxX; x0 += Chunk::X_SIZE) {
        pass.RunStrip(x0, std::min(x0 + Chunk::X_SIZE, maxX), flora);
    }
}

PlantPass::PlantPass(Map& m, int z, Kinds k, HeightMap* h)
    : map(m), heights(h), sun(*SunLightmap::instance()), kinds(k), maxZ(z) {
    const auto lightOf = [](DataBlock cell) { return CatalogueTables::light[cell.blockID]; };
    dirtStops = (lightOf(kinds.dirt) & CatalogueTables::LIGHT_STOPS) != 0;
    emptyIsOpen =
        (lightOf(DataBlock()) & (CatalogueTables::LIGHT_STOPS | CatalogueTables::LIGHT_FLUID)) == 0;
}

void PlantPass::RunStrip(int x0, int x1, std::span<const RandomBlock> flora) {
    // The exposed dirt turns to grass chunk by chunk; the plants are drawn in their order from
    // the table of those cells (a strip's: 128 KB where the whole map's would be 4 MB), and
    // written chunk by chunk again.
    lowest.assign(static_cast<std::size_t>(x1 - x0) * static_cast<std::size_t>(maxZ), Lowest{});
    higher.clear();
    ForEachColumn(x0, x1, [&](int x, int z) { Find(x0, x, z); });
    std::sort(higher.begin(), higher.end(), [](const Higher& a, const Higher& b) {
        return a.column != b.column ? a.column < b.column : a.y < b.y;
    });
    auto draw = [flora] {
        return DataBlock(RandomBlock::Pick(flora, engine::Random::Range(0.0f, 100.0f))).Pack();
    };
    auto next = higher.begin();
    for (std::size_t i = 0; i < lowest.size(); ++i) {
        if (lowest[i].y < 0) continue;
        lowest[i].plant = draw();
        for (; next != higher.end() && next->column == i; ++next) next->plant = draw();
    }
    ForEachColumn(x0, x1, [&](int x, int z) {
        const Lowest cell = lowest[Column(x0, x, z)];
        if (cell.y >= 0) Plant(x, cell.y + 1, z, cell.plant);
    });
    for (const Higher& cell : higher) {
        const auto column = static_cast<int>(cell.column);
        Plant(x0 + column / maxZ, cell.y + 1, column % maxZ, cell.plant);
    }
}

template <class Visit>
void PlantPass::ForEachColumn(int x0, int x1, Visit&& visit) const {
    for (int z0 = 0; z0 < maxZ; z0 += Chunk::Z_SIZE) {
        const int z1 = std::min(z0 + Chunk::Z_SIZE, maxZ);
        for (int z = z0; z < z1; ++z) {
            for (int x = x0; x < x1; ++x) visit(x, z);
        }
    }
}

std::size_t PlantPass::Column(int x0, int x, int z) const {
    return static_cast<std::size_t>(x - x0) * static_cast<std::size_t>(maxZ) +
           static_cast<std::size_t>(z);
}

std::uint32_t PlantPass::MayBeEmpty(const ColumnLight& masks) const {
    return emptyIsOpen ? ~(masks.stops | masks.fluid) : ~std::uint32_t{0};
}

void PlantPass::Find(int x0, int x, int z) {
    const int top = heights != nullptr ? heights->Top(map, x, z) : MapUtils::GetMaxY(map, x, z);
    if (heights != nullptr && z + 1 < maxZ) heights->Prefetch(x, z + 1);  // the next row's
    const ChunkBlockIndex base = WorldPosition::ToChunkAndBlockIndex(x, 0, z);
    const auto xz = static_cast<std::size_t>(BlockIndex::ToXZ(base.block));
    // The column chunk by chunk, bottom to top. The light masks narrow the cells read to those
    // that may be dirt under an empty cell (the one above a chunk's top is in the next chunk up);
    // a mask that cannot tell stands for every cell.
    Chunk* chunk = map.GetChunk(base.chunk);
    for (int y0 = 0, c = base.chunk; y0 <= top; y0 += Chunk::Y_SIZE, c += ChunkIndex::DY) {
        Chunk* upper =
            y0 + Chunk::Y_SIZE < Map::Y_SIZE ? map.GetChunk(c + ChunkIndex::DY) : nullptr;
        if (chunk != nullptr) {
            // The columns are visited in memory order, but the hardware's prefetch does not keep
            // up with a read or two a column: ask for the next row's column, near this one's top.
            if (xz + AHEAD < Chunk::X_SIZE * Chunk::Z_SIZE) {
                chunk->PrefetchForWrite(BlockIndex::ToXYZ(static_cast<int>(xz) + AHEAD,
                                                          std::min(top - y0, Chunk::Y_MAX)));
            }
            const ColumnLight& masks = chunk->GetLightMasks()[xz];
            const std::uint32_t emptyAbove =
                upper != nullptr ? MayBeEmpty(upper->GetLightMasks()[xz]) & 1 : 1;
            const int last = std::min(top - y0, Chunk::Y_MAX);
            std::uint32_t maybe = (dirtStops ? masks.stops : ~std::uint32_t{0}) &
                                  (MayBeEmpty(masks) >> 1 | emptyAbove << Chunk::Y_MAX) &
                                  static_cast<std::uint32_t>((std::uint64_t{2} << last) - 1);
            for (; maybe != 0; maybe &= maybe - 1) {
                const int by = std::countr_zero(maybe);
                if (chunk->GetBlock(base.block + by).blockID != kinds.dirt.blockID) continue;
                const int y = y0 + by;
                const DataBlock above = by < Chunk::Y_MAX ? chunk->GetBlock(base.block + by + 1)
                                                          : map.GetBlock(x, y + 1, z);
                if (!above.IsEmpty() || sun.GetLight(x, y + 1, z) < kinds.grassLight) continue;
                chunk->SetBlock(base.block + by, kinds.grass);
                Lowest& first = lowest[Column(x0, x, z)];
                if (first.y < 0) {
                    first.y = static_cast<std::int16_t>(y);
                } else {
                    higher.push_back({Column(x0, x, z), y, 0});
                }
            }
        }
        chunk = upper;
    }
}

void PlantPass::Plant(int x, int y, int z, std::uint16_t packed) const {
    if (packed == 0) return;
    map.SetBlock(x, y, z, DataBlock::Unpack(packed));
    if (heights != nullptr) heights->Wrote(x, y, z, false);
}

}  // namespace voxisle

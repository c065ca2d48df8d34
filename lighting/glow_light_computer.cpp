#include "lighting/glow_light_computer.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "lighting/light_computer_utils.h"
#include "lighting/map_flood.h"
#include "world/block_index.h"
#include "world/catalogue_tables.h"
#include "world/chunk_grid.h"
#include "world/map_utils.h"

namespace voxisle {

namespace {

// The glow light map as the removal flood sees it: a glowing cell it clears keeps its own glow,
// which the flood then spreads again.
class GlowField final {
public:
    GlowField(const Map& cells, GlowLightmap& glow) : map(cells), lightmap(glow) {}

    bool SetMaxLight(ChunkBlockIndex index, std::uint8_t& light) {
        return lightmap.SetMaxLight(index, light);
    }
    bool RemoveLight(ChunkBlockIndex index, std::uint8_t& light) {
        if (!lightmap.RemoveLight(index, light)) return false;
        const int own = map.GetBlock(index).GetGlow();
        if (own > 0) lightmap.SetLight(index, static_cast<std::uint8_t>(own));
        return true;
    }
    int GetLight(ChunkBlockIndex index) const { return lightmap.GetLight(index); }

private:
    const Map& map;
    GlowLightmap& lightmap;
};

}  // namespace

void GlowLightComputer::ComputeMapLight(const Map& map, GlowLightmap& lightmap) {
    lightmap.SetMarking(false);
    MapFlood::queue.Clear();
    for (int c = 0; c < ChunkGrid::ARRAY_SIZE; ++c) {
        Chunk* chunk = map.GetChunk(c);
        // The chunk's count and columns tell without a read of its other cells where it glows.
        if (chunk == nullptr || chunk->GlowingCells() == 0) continue;
        Chunk::GlowColumns without{};
        const Chunk::GlowColumns& columns = chunk->GetGlowColumns();
        for (std::size_t w = 0; w < columns.size(); ++w) {
            for (std::uint32_t bits = columns[w]; bits != 0; bits &= bits - 1) {
                const int column = static_cast<int>(w) << 5 | std::countr_zero(bits);
                bool found = false;
                for (int b = BlockIndex::ToXYZ(column);
                     b <= BlockIndex::ToXYZ(column, Chunk::Y_MAX); ++b) {
                    const int glow = CatalogueTables::glow[chunk->GetBlock(b).blockID];
                    if (glow == 0) continue;
                    found = true;
                    const ChunkBlockIndex index(c, b);
                    lightmap.SetLight(index, static_cast<std::uint8_t>(glow));
                    if (glow < 2) continue;
                    // Top and Bottom: between them they step to all six neighbours.
                    MapFlood::Push(index, CubeSide::Top);
                    MapFlood::Push(index, CubeSide::Bottom);
                }
                if (!found) without[w] |= bits & -bits;
            }
        }
        chunk->ForgetGlowColumns(without);
    }
    MapFlood(map, lightmap.Levels(), nullptr).Run();
    lightmap.SetMarking(true);
}

// A neighbour that lights the cell more than it held cannot owe its light to the cell.
void GlowLightComputer::Recompute(Map& map, GlowLightmap& lightmap, Vector3i pos) {
    const ChunkBlockIndex index = WorldPosition::ToChunkAndBlockIndex(pos);
    const int former = lightmap.GetLight(index);
    const DataBlock cell = map.GetBlock(index);
    const int own = cell.GetGlow();
    const LightPoint brightest = LightComputerUtils::GetMaxAdjacentLight(lightmap, pos);
    const int inflow = brightest.light - cell.GetOpaque();
    lightList.Clear();
    removeList.Clear();
    if (std::max(own, inflow) > former) {
        if (own >= inflow) {
            lightmap.SetLight(index, static_cast<std::uint8_t>(own));
            MapUtils::MarkBlockAsDirty(map, pos);
            if (own >= 2) LightComputerUtils::AddAllSides(lightList, index, own);
        } else {
            lightList.Push(brightest);
        }
        LightComputerUtils::SpreadLight(lightmap, lightList);
        return;
    }
    if (std::max(own, inflow) == former) return;  // the cell keeps its level
    lightmap.Clear(pos);
    LightComputerUtils::AddAllSides(removeList, index, former);
    if (own > 0) lightmap.SetLight(index, static_cast<std::uint8_t>(own));
    if (own >= 2) LightComputerUtils::AddAllSides(lightList, index, own);
    GlowField field(map, lightmap);
    LightComputerUtils::RemoveLight(field, removeList, lightList);
}

}  // namespace voxisle

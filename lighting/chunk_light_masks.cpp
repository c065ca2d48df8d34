#include "lighting/chunk_light_masks.h"

#include "world/block_index.h"

namespace voxisle {

ChunkLightMasks::KindBits ChunkLightMasks::ReadKindBits() {
    KindBits kinds{};
    for (std::size_t id = 0; id < CatalogueTables::SIZE; ++id) {
        const int opacity = CatalogueTables::opacity[id];
        kinds.stopsAndFluid[id] = (opacity != 1 ? 1u : 0u) |
                                  (CatalogueTables::fluid[id] != 0 ? std::uint64_t{1} << 32 : 0u);
        kinds.dim[id] = opacity == 2 ? 1u : 0u;
    }
    return kinds;
}

void ChunkLightMasks::SetOpen() {
    stops.fill(0);
    fluid.fill(0);
    dim.fill(0);
}

// A column's 32 cells are contiguous, y lowest, so each mask fills from one run of the array:
// one load, two table reads, two shifts and two ors a cell.
void ChunkLightMasks::Build(const Chunk& chunk, const KindBits& kinds) {
    for (int column = 0; column < COLUMNS; ++column) {
        std::uint64_t both = 0;
        std::uint32_t d = 0;
        const int base = BlockIndex::ToXYZ(column);
        for (int y = 0; y < Chunk::Y_SIZE; ++y) {
            const std::uint8_t id = chunk.GetBlock(base + y).blockID;
            both |= kinds.stopsAndFluid[id] << y;
            d |= kinds.dim[id] << y;
        }
        const auto c = static_cast<std::size_t>(column);
        stops[c] = static_cast<std::uint32_t>(both);
        fluid[c] = static_cast<std::uint32_t>(both >> 32);
        dim[c] = d;
    }
}

}  // namespace voxisle

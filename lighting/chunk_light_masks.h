#pragma once
// ChunkLightMasks: a chunk's cells as the light reads them, one 32-bit mask per column (bit y for
// the cell at height y in the chunk): the cells that stop the sky (opacity above 1), the fluid
// cells and the cells that cost 2 to enter. Built from the cells in one pass, so that the direct
// sun and its seeds work on bits instead of reading cells one by one.

#include <array>
#include <cstddef>
#include <cstdint>

#include "world/catalogue_tables.h"
#include "world/chunk.h"

namespace voxisle {

struct ChunkLightMasks {
    static constexpr int COLUMNS = Chunk::X_SIZE * Chunk::Z_SIZE;  // by BlockIndex::ToXZ

    // What the light needs of a kind id, the catalogue's tables folded into two words laid out
    // for the build: bit 0 of `stopsAndFluid` for stopping the sky, bit 32 for a fluid; bit 0 of
    // `dim` for costing 2.
    struct KindBits {
        std::array<std::uint64_t, CatalogueTables::SIZE> stopsAndFluid;
        std::array<std::uint32_t, CatalogueTables::SIZE> dim;

        bool Any(std::size_t id) const { return stopsAndFluid[id] != 0; }  // dim ones stop
    };
    static KindBits ReadKindBits();  // from the installed catalogue

    std::array<std::uint32_t, COLUMNS> stops, fluid, dim;

    // Every cell open to the sky: empty, or only kinds of opacity 1 that are no fluid.
    void SetOpen();
    // The masks of the chunk's cells, each kind's bits taken from `kinds`.
    void Build(const Chunk& chunk, const KindBits& kinds);

    // The opacity of the cell at height y of a column: 1, 2 or 15, the only costs a kind has.
    int Opacity(int column, int y) const {
        const std::uint32_t bit = 1u << y;
        if ((stops[static_cast<std::size_t>(column)] & bit) == 0) return 1;
        return (dim[static_cast<std::size_t>(column)] & bit) != 0 ? 2 : 15;
    }
};

}  // namespace voxisle

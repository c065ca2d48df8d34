#pragma once
// ColumnLight: one column of a chunk as the light reads it, three 32-bit masks with bit y for the
// cell at height y in the chunk: the cells that stop the sky (opacity above 1), the fluid cells
// and the cells that cost 2 to enter. The chunk keeps them on every write, so that the direct sun
// and its seeds work on bits instead of reading cells one by one.

#include <cstdint>

#include "world/catalogue_tables.h"

namespace voxisle {

struct ColumnLight {
    std::uint32_t stops = 0, fluid = 0, dim = 0;

    // The opacity of the cell at height y: 1, 2 or 15, the only costs a kind has.
    constexpr int Opacity(int y) const {
        if ((stops >> y & 1) == 0) return 1;
        return (dim >> y & 1) != 0 ? 2 : 15;
    }
    // Sets or clears bit `bit` of each mask where `flips` (CatalogueTables::light bits) says it
    // changes.
    constexpr void Flip(std::uint32_t bit, std::uint8_t flips) {
        stops ^= (flips & CatalogueTables::LIGHT_STOPS) != 0 ? bit : 0;
        fluid ^= (flips & CatalogueTables::LIGHT_FLUID) != 0 ? bit : 0;
        dim ^= (flips & CatalogueTables::LIGHT_DIM) != 0 ? bit : 0;
    }

    friend constexpr bool operator==(ColumnLight, ColumnLight) = default;
};

}  // namespace voxisle

#pragma once
// The rolling ground of the light and meshing benchmarks: heights 12 ... 20 over the 96 x 96
// columns of a chunk and its eight horizontal neighbours, rock under three cells of dirt under
// grass (sand instead near the sea when a shore kind is given) and water up to the sea level.

#include <cmath>

#include "world/block.h"
#include "world/map.h"

namespace bench {

struct RollingGround {
    static constexpr int SEA_LEVEL = 14;
    static constexpr int SIDE = 96;  // columns along x and z

    const voxisle::Block* rock;
    const voxisle::Block* dirt;
    const voxisle::Block* grass;
    const voxisle::Block* water;
    const voxisle::Block* shore = nullptr;  // the top cells where the ground dips to the sea

    static int Height(int x, int z) {
        const double wave =
            std::sin(x * 0.15) * std::cos(z * 0.11) + 0.4 * std::sin((x + z) * 0.07);
        return 16 + static_cast<int>(std::lround(3.0 * wave));
    }

    // Fills every column, z outer and x inner, then calls column(x, z, height) on it.
    template <class Column>
    void Fill(voxisle::Map& map, Column&& column) const {
        for (int z = 0; z < SIDE; ++z) {
            for (int x = 0; x < SIDE; ++x) {
                const int height = Height(x, z);
                const bool dip = shore != nullptr && height <= SEA_LEVEL;
                for (int y = 0; y <= height; ++y) {
                    const voxisle::Block* kind = y < height - 3 ? rock : y < height ? dirt : grass;
                    map.SetBlock(x, y, z, dip && y > height - 3 ? shore : kind);
                }
                for (int y = height + 1; y <= SEA_LEVEL; ++y) map.SetBlock(x, y, z, water);
                column(x, z, height);
            }
        }
    }
};

}  // namespace bench

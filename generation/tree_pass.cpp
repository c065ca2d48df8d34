/*
 * Visits the clipped columns in a fixed order, draws for each, and lets a randomly picked tree
 * grow where the top cell is the ground block.
 */
#include "generation/tree_pass.h"

#include <algorithm>

#include "engine/core/random.h"
#include "generation/height_map.h"
#include "world/map_utils.h"

namespace voxisle {

void TreePass::Run(Map& map, int sizeX, int sizeZ, const Block* ground,
                   std::span<VoxelTree* const> trees, HeightMap* heights) {
    const bool canGrow = ground != nullptr && !trees.empty();
    const int maxX = std::min(sizeX, Map::X_SIZE), maxZ = std::min(sizeZ, Map::Z_SIZE);
    for (int x = 0; x < maxX; ++x) {
        for (int z = 0; z < maxZ; ++z) {
            // The draw comes before the canGrow test, so a column uses up this random number even
            // when nothing can grow.
            if (engine::Random::Range(0, ONE_IN) != 0 || !canGrow) continue;
            const int y =
                heights != nullptr ? heights->Top(map, x, z) : MapUtils::GetMaxY(map, x, z);
            // The sign test must come first, as it keeps a negative height out of GetBlock.
            if (y < 0 || map.GetBlock(x, y, z).GetBlock() != ground) continue;
            const int pick = engine::Random::Range(0, static_cast<int>(trees.size()));
            trees[static_cast<std::size_t>(pick)]->Generate({x, y + 1, z}, heights);
        }
    }
}

}  // namespace voxisle

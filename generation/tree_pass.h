#pragma once
// TreePass: the generators' scatter of trees: on average one column in 700 whose top cell is the
// ground block grows a tree chosen uniformly from the list, from the cell above.

#include <span>

#include "generation/voxel_tree.h"
#include "world/map.h"

namespace voxisle {

class TreePass {
public:
    static constexpr int ONE_IN = 700;

    // Columns 0..sizeX-1 by 0..sizeZ-1 (x outer), clipped to the map. Draws from engine::Random
    // for every column; nothing grows without a ground block or trees. `heights`, when given,
    // holds the column tops and takes the trees' cells too.
    static void Run(Map& map, int sizeX, int sizeZ, const Block* ground,
                    std::span<VoxelTree* const> trees, HeightMap* heights = nullptr);
};

}  // namespace voxisle

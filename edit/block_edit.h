#pragma once
// BlockEdit: the edit of the running game. One cell is written with the kinds' hooks, sky and
// glow light are brought up to date around it, its neighbours are told, and every chunk whose
// mesh or colours change is marked for the late step.

#include "world/data_block.h"
#include "world/vector3i.h"

namespace voxisle {

class BlockEdit {
public:
    BlockEdit() = delete;

    // Writes the cell at pos of the current map. Outside the map, or vetoed by the new kind's
    // CanCreateBlock, nothing changes. Main thread only; throws without a map or its light maps.
    static void SetBlockAndRebuild(Vector3i pos, DataBlock block);
};

}  // namespace voxisle

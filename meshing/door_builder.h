#pragma once
// DoorBuilder: meshes a door as one box, the slab of DoorBlock::box turned to the way the door
// faces (placement, open state and hand), drawn from its main part two cells high.

#include "meshing/chunk_mesh_builder.h"
#include "world/block_position.h"
#include "world/data_block.h"

namespace voxisle {

class DoorBlock;

class DoorBuilder {
public:
    DoorBuilder() = delete;

    // The slab when block is a main part; nothing for the upper part.
    static void Build(ChunkMeshBuilder& builder, const DoorBlock& door, DataBlock block,
                      BlockPosition pos);
    static ChunkMeshBuilder Build(const DoorBlock& door);  // preview: closed, unturned
};

}  // namespace voxisle

#pragma once
// DoorBuilder: meshes a door as one box, the slab of DoorShape::box turned to the way the door
// faces (placement, open state and hand), drawn from its main part two cells high.

#include <array>

#include "engine/core/math.h"
#include "meshing/chunk_mesh_builder.h"
#include "world/block_position.h"
#include "world/data_block.h"

namespace voxisle {

struct DoorShape;

class DoorBuilder {
public:
    DoorBuilder() = delete;

    // The slab when block is a main part; nothing for the upper part.
    static void Build(ChunkMeshBuilder& builder, const DoorShape& door, DataBlock block,
                      BlockPosition pos);
    static ChunkMeshBuilder Build(const DoorShape& door);  // preview: closed, unturned

    // Per box vertex, Front ... Bottom: the picture on the front and mirrored on the back, thin
    // strips of its edges on the narrow sides. The inverse swaps front with back and right with
    // left, so an opened or right-hand door still shows the picture the right way round.
    static const std::array<engine::Vector2, 24> texCoords;
    static const std::array<engine::Vector2, 24> invTexCoords;
};

}  // namespace voxisle

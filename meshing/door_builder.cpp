#include "meshing/door_builder.h"

#include "meshing/box_builder.h"
#include "world/blocks/door_block.h"

namespace voxisle {

void DoorBuilder::Build(ChunkMeshBuilder& builder, const DoorBlock& door, DataBlock block,
                        BlockPosition pos) {
    if (!door.face || !block.GetBit(DoorBlock::MAIN_PART_MASK)) return;
    // The hand and the open state each mirror the picture; together they cancel out.
    const bool swapped =
        block.GetBit(DoorBlock::RIGHT_HAND_MASK) != block.GetBit(DoorBlock::DOOR_STATE_MASK);
    BoxBuilder::BuildBox(builder, DoorBlock::box,
                         swapped ? DoorBlock::invTexCoords : DoorBlock::texCoords, *door.face, pos,
                         DoorBlock::GetFinalBlockDirection(block));
}

ChunkMeshBuilder DoorBuilder::Build(const DoorBlock& door) {
    ChunkMeshBuilder builder;
    if (door.face) {
        BoxBuilder::BuildBox(builder, DoorBlock::box, DoorBlock::texCoords, *door.face,
                             BlockPosition::zero, BlockDirection::Forward);
    }
    return builder;
}

}  // namespace voxisle

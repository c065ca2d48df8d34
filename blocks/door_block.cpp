/*
 * Keeps the two cells of a door in step and leaves its drawing to DoorBuilder. Create stores only
 * the direction; OnBlockCreate then works out the hinge side, sets the bits and writes both cells.
 * The main-part bit it leaves behind is what OnBlockDestroy and GetMainPart read to find the other
 * half.
 */
#include "blocks/door_block.h"

#include "meshing/door_builder.h"
#include "world/map.h"
#include "world/map_utils.h"

namespace voxisle {

DataBlock DoorBlock::Create(BlockDirection dir) { return DataBlock(this, dir); }

void DoorBlock::Build(ChunkMeshBuilder& builder, DataBlock block, BlockPosition pos, int) const {
    DoorBuilder::Build(builder, *this, block, pos);
}

ChunkMeshBuilder DoorBlock::Build() const { return DoorBuilder::Build(*this); }

bool DoorBlock::CanCreateBlock(Vector3i pos) {
    return Map::instance()->GetBlock(pos + Vector3i::up).IsEmpty();
}

void DoorBlock::OnBlockCreate(Vector3i pos, DataBlock block) {
    Map& map = *Map::instance();
    const Vector3i side =
        BlockDirectionUtils::TransformVector(Vector3i::left, block.GetDirection());
    const bool rightHand =
        (!map.GetBlock(pos + side).IsAlpha() && map.GetBlock(pos - side).IsAlpha()) ||
        dynamic_cast<const DoorBlock*>(map.GetBlock(pos - side).GetBlock()) != nullptr;
    block.SetBit(MAIN_PART_MASK, true);
    block.SetBit(RIGHT_HAND_MASK, rightHand);
    map.SetBlock(pos, block);
    // Data 0 leaves the main-part bit clear, which is how this cell is later recognised as the
    // upper half.
    map.SetBlock(pos + Vector3i::up, DataBlock(blockID, 0));
}

void DoorBlock::OnBlockDestroy(Vector3i pos, DataBlock block) {
    const Vector3i other = block.GetBit(MAIN_PART_MASK) ? pos + Vector3i::up : pos - Vector3i::up;
    Map::instance()->SetBlock(other, DataBlock());
}

void DoorBlock::Toggle(Vector3i pos) {
    Map& map = *Map::instance();
    DataBlock cell = map.GetBlock(pos);
    // Replaces both the copy and the position, so the bit flips in the lower cell even when pos
    // was the upper one.
    GetMainPart(cell, pos);
    cell.ToggleBit(DOOR_STATE_MASK);
    map.SetBlock(pos, cell);
    MapUtils::MarkBlockAsDirty(map, pos);
}

DataBlock DoorBlock::GetMainPart(DataBlock& block, Vector3i& pos) {
    if (!block.GetBit(MAIN_PART_MASK)) {
        pos = pos - Vector3i::up;
        block = Map::instance()->GetBlock(pos);
    }
    return block;
}

}  // namespace voxisle

/*
 * Keeps a door as two stacked cells and supplies the texture tables for its slab. The lower cell
 * is the main part and holds direction, hinge side and state, while the upper one carries only the
 * block id with zero data. Code that needs the door's state must therefore reach the lower cell
 * first, which GetMainPart does.
 */
#include "world/blocks/door_block.h"

#include <array>

#include "meshing/box_builder.h"
#include "meshing/door_builder.h"
#include "world/map.h"
#include "world/map_utils.h"

namespace voxisle {

namespace {
using Corners = std::array<engine::Vector2, 4>;

std::array<engine::Vector2, 24> Concatenate(const std::array<Corners, 6>& sides) {
    std::array<engine::Vector2, 24> all{};
    // Four corners per side, in side order: entry 13 is corner 1 of side 3.
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = sides[i / 4][i % 4];
    return all;
}

constexpr Corners Reversed(Corners c) { return {c[3], c[2], c[1], c[0]}; }

// The corner sets the slab's two tables are made of (see the header).
struct DoorPictures {
    Corners whole, mirrored, leftStrip, rightStrip, bottomStrip;
};

DoorPictures MakePictures(float depth) {
    const Corners whole = BoxBuilder::CreateFaceTexCoords(0, 0, 1, 1);
    return {whole, Reversed(whole), BoxBuilder::CreateFaceTexCoords(0, 0, depth, 1),
            BoxBuilder::CreateFaceTexCoords(1 - depth, 0, 1, 1),
            BoxBuilder::CreateFaceTexCoords(0, 0, 1, depth)};
}
}  // namespace

const std::array<engine::Vector2, 24> DoorBlock::texCoords = [] {
    const DoorPictures p = MakePictures(depth);
    return Concatenate(
        {p.whole, p.mirrored, p.leftStrip, p.rightStrip, p.bottomStrip, p.bottomStrip});
}();

// The counterpart of texCoords: the first two sides trade pictures and the next two trade strips,
// so the narrow edges still match the flipped picture. The last two sides stay the same.
const std::array<engine::Vector2, 24> DoorBlock::invTexCoords = [] {
    const DoorPictures p = MakePictures(depth);
    return Concatenate(
        {p.mirrored, p.whole, p.rightStrip, p.leftStrip, p.bottomStrip, p.bottomStrip});
}();

DataBlock DoorBlock::Create(BlockDirection dir) { return DataBlock(this, dir); }

void DoorBlock::Build(ChunkMeshBuilder& builder, DataBlock block, BlockPosition pos, int) const {
    DoorBuilder::Build(builder, *this, block, pos);
}

ChunkMeshBuilder DoorBlock::Build() const { return DoorBuilder::Build(*this); }

// Only the cell above is tested, since OnBlockCreate later writes the upper half there without
// looking.
bool DoorBlock::CanCreateBlock(Vector3i pos) {
    return Map::instance()->GetBlock(pos + Vector3i::up).IsEmpty();
}

void DoorBlock::OnBlockCreate(Vector3i pos, DataBlock block) {
    Map& map = *Map::instance();
    const Vector3i side =
        BlockDirectionUtils::TransformVector(Vector3i::left, block.GetDirection());
    // The hand bit is set when the cell at side is opaque and the opposite one is not, or whenever
    // a door already stands opposite.
    const bool rightHand =
        (!map.GetBlock(pos + side).IsAlpha() && map.GetBlock(pos - side).IsAlpha()) ||
        dynamic_cast<const DoorBlock*>(map.GetBlock(pos - side).GetBlock()) != nullptr;
    block.SetBit(MAIN_PART_MASK, true);
    block.SetBit(RIGHT_HAND_MASK, rightHand);
    map.SetBlock(pos, block);
    map.SetBlock(pos + Vector3i::up, DataBlock(blockID, 0));
}

void DoorBlock::OnBlockDestroy(Vector3i pos, DataBlock block) {
    // The main bit tells which half is going, and so whether its partner is above or below.
    const Vector3i other = block.GetBit(MAIN_PART_MASK) ? pos + Vector3i::up : pos - Vector3i::up;
    Map::instance()->SetBlock(other, DataBlock());
}

void DoorBlock::Toggle(Vector3i pos) {
    Map& map = *Map::instance();
    DataBlock cell = map.GetBlock(pos);
    // Moves both cell and pos to the lower half, so the toggled bit is written there whichever
    // half was given.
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

BlockDirection DoorBlock::GetFinalBlockDirection(DataBlock block) {
    const BlockDirection dir = block.GetDirection();
    if (!block.GetBit(DOOR_STATE_MASK)) return dir;
    // Three quarter turns equal one turn back: a Forward door with the state bit set ends up Left
    // if right-handed, otherwise Right.
    return BlockDirectionUtils::RotateBlockDirection(dir, block.GetBit(RIGHT_HAND_MASK) ? 3 : 1);
}

}  // namespace voxisle

#include "world/blocks/door_block.h"

#include <array>

#include "meshing/box_builder.h"
#include "meshing/door_builder.h"
#include "world/map.h"

namespace voxisle {

namespace {
using Corners = std::array<engine::Vector2, 4>;

std::array<engine::Vector2, 24> Concatenate(const std::array<Corners, 6>& sides) {
    std::array<engine::Vector2, 24> all{};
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
    return BlockDirectionUtils::RotateBlockDirection(dir, block.GetBit(RIGHT_HAND_MASK) ? 3 : 1);
}

}  // namespace voxisle

/*
 * Turns a door cell into one textured box appended to a ChunkMeshBuilder. The texture tables are
 * put together at startup from five corner sets, whose thin strips follow the slab's depth. The
 * chunk build tests the block's bits, picks a table by hand and open state and takes one of four
 * slabs turned in advance, while the preview build uses the plain slab and the first table.
 */
#include "meshing/door_builder.h"

#include "meshing/box_builder.h"
#include "world/shapes/door_shape.h"

namespace voxisle {

namespace {
using Corners = std::array<engine::Vector2, 4>;

// Vertex i is corner i % 4 of side i / 4, so vertex 9 is corner 1 of side 2.
std::array<engine::Vector2, 24> Concatenate(const std::array<Corners, 6>& sides) {
    std::array<engine::Vector2, 24> all{};
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = sides[i / 4][i % 4];
    return all;
}

// Corners running (0,0), (0,1), (1,1), (1,0) come out as (1,0), (1,1), (0,1), (0,0): x flips while
// y stays, a left-right mirror.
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

const std::array<engine::Vector2, 24> DoorBuilder::texCoords = [] {
    const DoorPictures p = MakePictures(DoorShape::depth);
    return Concatenate(
        {p.whole, p.mirrored, p.leftStrip, p.rightStrip, p.bottomStrip, p.bottomStrip});
}();

const std::array<engine::Vector2, 24> DoorBuilder::invTexCoords = [] {
    const DoorPictures p = MakePictures(DoorShape::depth);
    return Concatenate(
        {p.mirrored, p.whole, p.rightStrip, p.leftStrip, p.bottomStrip, p.bottomStrip});
}();

void DoorBuilder::Build(ChunkMeshBuilder& builder, const DoorShape& door, DataBlock block,
                        BlockPosition pos) {
    // The main part's slab stands for the whole door, so meshing the upper part too would add a
    // second one.
    if (!door.face || !block.GetBit(DoorShape::MAIN_PART_MASK)) return;
    // The hand and the open state each mirror the picture; together they cancel out.
    const bool swapped =
        block.GetBit(DoorShape::RIGHT_HAND_MASK) != block.GetBit(DoorShape::DOOR_STATE_MASK);
    // The slab turned each of the four ways a door faces, worked out once.
    static const std::array<BoxBuilder::Turned, 4> turned = [] {
        std::array<BoxBuilder::Turned, 4> all{};
        for (std::size_t d = 0; d < all.size(); ++d) {
            all[d] = BoxBuilder::TurnedOf(DoorShape::box, static_cast<BlockDirection>(d));
        }
        return all;
    }();
    // The index must match the d that filled the table; the mask keeps it within the four entries.
    const auto dir = static_cast<std::size_t>(DoorShape::GetFinalBlockDirection(block)) & 3u;
    BoxBuilder::BuildBox(builder, turned[dir], swapped ? invTexCoords : texCoords, *door.face, pos);
}

ChunkMeshBuilder DoorBuilder::Build(const DoorShape& door) {
    ChunkMeshBuilder builder;
    if (door.face) {
        BoxBuilder::BuildBox(builder, DoorShape::box, texCoords, *door.face, BlockPosition::zero,
                             BlockDirection::Forward);
    }
    return builder;
}

}  // namespace voxisle

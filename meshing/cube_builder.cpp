#include "meshing/cube_builder.h"

#include <bit>
#include <optional>

#include "meshing/box_builder.h"
#include "world/shapes/cube_shape.h"

namespace voxisle {

namespace {
using FaceMember = std::optional<Face> CubeShape::*;

constexpr CubeSide SIDES[6] = {CubeSide::Front, CubeSide::Back, CubeSide::Right,
                               CubeSide::Left,  CubeSide::Top,  CubeSide::Bottom};

// The face stored for each side, in CubeSide order.
constexpr FaceMember FACES[6] = {&CubeShape::front, &CubeShape::back, &CubeShape::right,
                                 &CubeShape::left,  &CubeShape::top,  &CubeShape::bottom};

// [direction][world side] -> the stored face showing there. Turned Right, the block's front
// faces +x, so world Right shows `front`.
constexpr FaceMember TURNED_FACES[4][4] = {
    {&CubeShape::front, &CubeShape::back, &CubeShape::right, &CubeShape::left},  // Forward
    {&CubeShape::back, &CubeShape::front, &CubeShape::left, &CubeShape::right},  // Backward
    {&CubeShape::left, &CubeShape::right, &CubeShape::front, &CubeShape::back},  // Right
    {&CubeShape::right, &CubeShape::left, &CubeShape::back, &CubeShape::front},  // Left
};
}  // namespace

void CubeBuilder::Build(ChunkMeshBuilder& builder, const CubeShape& cube, BlockPosition pos,
                        int index) {
    BuildSides(builder, cube, pos, VisibleSides(*builder.chunk, index));
}

void CubeBuilder::Build(ChunkMeshBuilder& builder, const CubeShape& cube, BlockDirection dir,
                        BlockPosition pos, int index) {
    BuildSides(builder, cube, dir, pos, VisibleSides(*builder.chunk, index));
}

void CubeBuilder::BuildSides(ChunkMeshBuilder& builder, const CubeShape& cube, BlockPosition pos,
                             unsigned visible) {
    // Set bits taken lowest first: the sides in CubeSide order, one branch per side shown.
    for (unsigned left = visible & 63u; left != 0; left &= left - 1) {
        const int s = std::countr_zero(left);
        BoxBuilder::BuildFace(builder, SIDES[s], *(cube.*FACES[s]), pos);
    }
}

void CubeBuilder::BuildSides(ChunkMeshBuilder& builder, const CubeShape& cube, BlockDirection dir,
                             BlockPosition pos, unsigned visible) {
    // Culling is by world side; what turns is the face shown there (a cell's direction is two
    // bits, so it always names a row of the table).
    const auto& turned = TURNED_FACES[static_cast<int>(dir) & 3];
    for (unsigned left = visible & 63u; left != 0; left &= left - 1) {
        const int s = std::countr_zero(left);
        if (s < 4) {
            BoxBuilder::BuildFace(builder, SIDES[s], *(cube.*turned[s]), pos);
        } else {
            BoxBuilder::BuildYFace(builder, SIDES[s], *(cube.*FACES[s]), pos, dir);
        }
    }
}

ChunkMeshBuilder CubeBuilder::Build(const CubeShape& cube) {
    ChunkMeshBuilder builder;
    for (int s = 0; s < 6; ++s) {
        BoxBuilder::BuildFace(builder, SIDES[s], (cube.*FACES[s]).value(), BlockPosition::zero);
    }
    return builder;
}

unsigned CubeBuilder::BorderVisibleSides(const Chunk& chunk, int index) {
    return static_cast<unsigned>(IsFrontVisible(chunk, index)) |
           static_cast<unsigned>(IsBackVisible(chunk, index)) << 1 |
           static_cast<unsigned>(IsRightVisible(chunk, index)) << 2 |
           static_cast<unsigned>(IsLeftVisible(chunk, index)) << 3 |
           static_cast<unsigned>(IsTopVisible(chunk, index)) << 4 |
           static_cast<unsigned>(IsBottomVisible(chunk, index)) << 5;
}

const Face* CubeBuilder::GetFace(const CubeShape& block, BlockDirection dir, CubeSide side) {
    const int d = static_cast<int>(dir), s = static_cast<int>(side);
    if (d < 0 || d > 3 || s < 0 || s > 3) return nullptr;
    const std::optional<Face>& face = block.*TURNED_FACES[d][s];
    return face ? &*face : nullptr;
}

}  // namespace voxisle

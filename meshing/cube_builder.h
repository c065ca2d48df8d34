#pragma once
// CubeBuilder: meshes the plain cubes (CubeBlock, BedrockBlock, GroundBlockNew). A side is drawn
// when the cell across it is see-through; a turned cube turns which face shows on each world
// side and the pictures on its top and bottom, never its corners. The culling tests are the rule
// the other cube-like builders start from.

#include <bit>
#include <optional>

#include "meshing/box_builder.h"
#include "meshing/chunk_mesh_builder.h"
#include "world/block_direction.h"
#include "world/block_index.h"
#include "world/block_position.h"
#include "world/chunk.h"
#include "world/cube_side.h"
#include "world/face.h"
#include "world/shapes/cube_shape.h"

namespace voxisle {

class CubeBuilder {
public:
    CubeBuilder() = delete;

    // The visible sides of the cell at index of builder.chunk, Front, Back, Right, Left, Top,
    // Bottom: unturned, or with the cell's direction.
    static void Build(ChunkMeshBuilder& builder, const CubeShape& cube, BlockPosition pos,
                      int index);
    static void Build(ChunkMeshBuilder& builder, const CubeShape& cube, BlockDirection dir,
                      BlockPosition pos, int index);
    static ChunkMeshBuilder Build(const CubeShape& cube);  // preview: six sides, unturned
    // The same builds given the sides that show (VisibleSides), for callers that tested them.
    static void BuildSides(ChunkMeshBuilder& builder, const CubeShape& cube, BlockPosition pos,
                           unsigned visible);
    static void BuildSides(ChunkMeshBuilder& builder, const CubeShape& cube, BlockDirection dir,
                           BlockPosition pos, unsigned visible);

    // A side shows when the neighbour across it is see-through (outside the world or in a
    // missing chunk: empty, so see-through); never the bottom at the floor of the world.
    static bool IsFrontVisible(const Chunk& chunk, int index);
    static bool IsBackVisible(const Chunk& chunk, int index);
    static bool IsRightVisible(const Chunk& chunk, int index);
    static bool IsLeftVisible(const Chunk& chunk, int index);
    static bool IsTopVisible(const Chunk& chunk, int index);
    static bool IsBottomVisible(const Chunk& chunk, int index);
    static bool IsVisible(const Chunk& chunk, int index, CubeSide side);  // the test of that side
    // All six tests at once: bit s is set when side s (a CubeSide number) shows.
    static unsigned VisibleSides(const Chunk& chunk, int index);

    // The stored face that shows on world side `side` of a block turned to dir; null for Top,
    // Bottom or a direction outside the four.
    static const Face* GetFace(const CubeShape& block, BlockDirection dir, CubeSide side);

private:
    using FaceMember = std::optional<Face> CubeShape::*;
    static constexpr CubeSide SIDES[6] = {CubeSide::Front, CubeSide::Back, CubeSide::Right,
                                          CubeSide::Left,  CubeSide::Top,  CubeSide::Bottom};
    // The face stored for each side, in CubeSide order.
    static constexpr FaceMember FACES[6] = {&CubeShape::front, &CubeShape::back,
                                            &CubeShape::right, &CubeShape::left,
                                            &CubeShape::top,   &CubeShape::bottom};
    // [direction][world side] -> the stored face showing there. Turned Right, the block's front
    // faces +x, so world Right shows `front`.
    static constexpr FaceMember TURNED_FACES[4][4] = {
        {&CubeShape::front, &CubeShape::back, &CubeShape::right, &CubeShape::left},  // Forward
        {&CubeShape::back, &CubeShape::front, &CubeShape::left, &CubeShape::right},  // Backward
        {&CubeShape::left, &CubeShape::right, &CubeShape::front, &CubeShape::back},  // Right
        {&CubeShape::right, &CubeShape::left, &CubeShape::back, &CubeShape::front},  // Left
    };

    // Neither at the low nor at the high end of x, y or z: all six neighbours are in the chunk.
    static constexpr bool IsInterior(int index);
    static unsigned Shows(DataBlock neighbor, CubeSide side);  // the side's bit when see-through
    static unsigned BorderVisibleSides(const Chunk& chunk, int index);  // through the getters
};

inline void CubeBuilder::BuildSides(ChunkMeshBuilder& builder, const CubeShape& cube,
                                    BlockPosition pos, unsigned visible) {
    // Set bits taken lowest first: the sides in CubeSide order, one branch per side shown.
    for (unsigned left = visible & 63u; left != 0; left &= left - 1) {
        const int s = std::countr_zero(left);
        BoxBuilder::BuildFace(builder, SIDES[s], *(cube.*FACES[s]), pos);
    }
}

inline void CubeBuilder::BuildSides(ChunkMeshBuilder& builder, const CubeShape& cube,
                                    BlockDirection dir, BlockPosition pos, unsigned visible) {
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

inline bool CubeBuilder::IsFrontVisible(const Chunk& chunk, int index) {
    return chunk.GetFrontBlock(index).IsAlpha();
}
inline bool CubeBuilder::IsBackVisible(const Chunk& chunk, int index) {
    return chunk.GetBackBlock(index).IsAlpha();
}
inline bool CubeBuilder::IsRightVisible(const Chunk& chunk, int index) {
    return chunk.GetRightBlock(index).IsAlpha();
}
inline bool CubeBuilder::IsLeftVisible(const Chunk& chunk, int index) {
    return chunk.GetLeftBlock(index).IsAlpha();
}
inline bool CubeBuilder::IsTopVisible(const Chunk& chunk, int index) {
    return chunk.GetTopBlock(index).IsAlpha();
}
inline bool CubeBuilder::IsBottomVisible(const Chunk& chunk, int index) {
    if (chunk.position.y == 0 && BlockIndex::GetY(index) == 0) return false;
    return chunk.GetBottomBlock(index).IsAlpha();
}

inline bool CubeBuilder::IsVisible(const Chunk& chunk, int index, CubeSide side) {
    switch (side) {
        case CubeSide::Front:
            return IsFrontVisible(chunk, index);
        case CubeSide::Back:
            return IsBackVisible(chunk, index);
        case CubeSide::Right:
            return IsRightVisible(chunk, index);
        case CubeSide::Left:
            return IsLeftVisible(chunk, index);
        case CubeSide::Top:
            return IsTopVisible(chunk, index);
        case CubeSide::Bottom:
            return IsBottomVisible(chunk, index);
    }
    return false;
}

constexpr bool CubeBuilder::IsInterior(int index) {
    // (c - step) < (mask - step) unsigned holds exactly for the components 1 ... 30.
    constexpr auto inside = [](int i, int step, int mask) {
        return static_cast<unsigned>((i & mask) - step) < static_cast<unsigned>(mask - step);
    };
    return inside(index, BlockIndex::DY, BlockIndex::Y_MASK) &&
           inside(index, BlockIndex::DX, BlockIndex::X_MASK) &&
           inside(index, BlockIndex::DZ, BlockIndex::Z_MASK);
}

inline unsigned CubeBuilder::Shows(DataBlock neighbor, CubeSide side) {
    return static_cast<unsigned>(neighbor.IsAlpha()) << static_cast<int>(side);
}

inline unsigned CubeBuilder::VisibleSides(const Chunk& chunk, int index) {
    if (IsInterior(index)) {
        // The neighbours are plain reads of this chunk's cells at fixed steps of the index; the
        // world's floor is a border case, so no interior bottom is ever held back by it.
        return Shows(chunk.GetBlock(index + BlockIndex::DZ), CubeSide::Front) |
               Shows(chunk.GetBlock(index - BlockIndex::DZ), CubeSide::Back) |
               Shows(chunk.GetBlock(index + BlockIndex::DX), CubeSide::Right) |
               Shows(chunk.GetBlock(index - BlockIndex::DX), CubeSide::Left) |
               Shows(chunk.GetBlock(index + BlockIndex::DY), CubeSide::Top) |
               Shows(chunk.GetBlock(index - BlockIndex::DY), CubeSide::Bottom);
    }
    return BorderVisibleSides(chunk, index);
}

}  // namespace voxisle

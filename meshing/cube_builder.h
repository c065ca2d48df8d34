#pragma once
// CubeBuilder: meshes the plain cubes (CubeBlock, BedrockBlock, GroundBlockNew). A side is drawn
// when the cell across it is see-through; a turned cube turns which face shows on each world
// side and the pictures on its top and bottom, never its corners. The culling tests are the rule
// the other cube-like builders start from.

#include "meshing/chunk_mesh_builder.h"
#include "world/block_direction.h"
#include "world/block_index.h"
#include "world/block_position.h"
#include "world/chunk.h"
#include "world/cube_side.h"
#include "world/face.h"

namespace voxisle {

class CubeFamilyBlock;

class CubeBuilder {
public:
    CubeBuilder() = delete;

    // The visible sides of the cell at index of builder.chunk, Front, Back, Right, Left, Top,
    // Bottom: unturned, or with the cell's direction.
    static void Build(ChunkMeshBuilder& builder, const CubeFamilyBlock& cube, BlockPosition pos,
                      int index);
    static void Build(ChunkMeshBuilder& builder, const CubeFamilyBlock& cube, BlockDirection dir,
                      BlockPosition pos, int index);
    static ChunkMeshBuilder Build(const CubeFamilyBlock& cube);  // preview: six sides, unturned

    // A side shows when the neighbour across it is see-through (outside the world or in a
    // missing chunk: empty, so see-through); never the bottom at the floor of the world.
    static bool IsFrontVisible(const Chunk& chunk, int index);
    static bool IsBackVisible(const Chunk& chunk, int index);
    static bool IsRightVisible(const Chunk& chunk, int index);
    static bool IsLeftVisible(const Chunk& chunk, int index);
    static bool IsTopVisible(const Chunk& chunk, int index);
    static bool IsBottomVisible(const Chunk& chunk, int index);
    static bool IsVisible(const Chunk& chunk, int index, CubeSide side);  // the test of that side

    // The stored face that shows on world side `side` of a block turned to dir; null for Top,
    // Bottom or a direction outside the four.
    static const Face* GetFace(const CubeFamilyBlock& block, BlockDirection dir, CubeSide side);
};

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

}  // namespace voxisle

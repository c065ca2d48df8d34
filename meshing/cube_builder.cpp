/*
 * Meshes one cube by first finding which world sides show, as a six-bit mask, and then drawing a
 * face for each set bit. Builds inside a chunk need builder.chunk set beforehand; the preview has
 * no chunk, so it skips culling and draws all six.
 */
#include "meshing/cube_builder.h"

#include <optional>

#include "meshing/box_builder.h"
#include "world/shapes/cube_shape.h"

namespace voxisle {

void CubeBuilder::Build(ChunkMeshBuilder& builder, const CubeShape& cube, BlockPosition pos,
                        int index) {
    BuildSides(builder, cube, pos, VisibleSides(*builder.chunk, index));
}

void CubeBuilder::Build(ChunkMeshBuilder& builder, const CubeShape& cube, BlockDirection dir,
                        BlockPosition pos, int index) {
    BuildSides(builder, cube, dir, pos, VisibleSides(*builder.chunk, index));
}

ChunkMeshBuilder CubeBuilder::Build(const CubeShape& cube) {
    ChunkMeshBuilder builder;
    for (int s = 0; s < 6; ++s) {
        BoxBuilder::BuildFace(builder, SIDES[s], (cube.*FACES[s]).value(), BlockPosition::zero);
    }
    return builder;
}

unsigned CubeBuilder::BorderVisibleSides(const Chunk& chunk, int index) {
    // Bits follow the CubeSide numbers. A cell on the world's floor with see-through cells all
    // around gives 31: bits 0 to 4 set, bottom held back.
    return static_cast<unsigned>(IsFrontVisible(chunk, index)) |
           static_cast<unsigned>(IsBackVisible(chunk, index)) << 1 |
           static_cast<unsigned>(IsRightVisible(chunk, index)) << 2 |
           static_cast<unsigned>(IsLeftVisible(chunk, index)) << 3 |
           static_cast<unsigned>(IsTopVisible(chunk, index)) << 4 |
           static_cast<unsigned>(IsBottomVisible(chunk, index)) << 5;
}

const Face* CubeBuilder::GetFace(const CubeShape& block, BlockDirection dir, CubeSide side) {
    const int d = static_cast<int>(dir), s = static_cast<int>(side);
    // The table has four columns, so Top (4) and Bottom (5) must stop here.
    if (d < 0 || d > 3 || s < 0 || s > 3) return nullptr;
    const std::optional<Face>& face = block.*TURNED_FACES[d][s];
    return face ? &*face : nullptr;
}

}  // namespace voxisle

/*
 * Decides which of a fluid cell's six sides show and appends a whole face for each. Build asks the
 * six tests about the neighbours in builder.chunk and packs the answers into a mask, which
 * BuildSides walks bit by bit; a caller with its own mask can enter at BuildSides. The preview
 * needs no chunk and draws all the sides.
 */
#include "meshing/fluid_builder.h"

#include <bit>

#include "meshing/box_builder.h"
#include "world/chunk.h"
#include "world/shapes/fluid_shape.h"

namespace voxisle {

namespace {
// Water against water or against a wall shows nothing; outside the world reads as empty, so the
// floor of the world has no rule of its own.
bool IsSideVisible(DataBlock neighbor) { return neighbor.IsAlpha() && !neighbor.IsFluid(); }
}  // namespace

void FluidBuilder::Build(ChunkMeshBuilder& builder, const FluidShape& fluid, BlockPosition pos,
                         int index) {
    if (!fluid.face) return;
    const Chunk& chunk = *builder.chunk;
    // Each shift is the CubeSide number of its test, so a cell open only at the front and top
    // gives 1 | 16 = 17.
    const unsigned visible = static_cast<unsigned>(IsFrontVisible(chunk, index)) |
                             static_cast<unsigned>(IsBackVisible(chunk, index)) << 1 |
                             static_cast<unsigned>(IsRightVisible(chunk, index)) << 2 |
                             static_cast<unsigned>(IsLeftVisible(chunk, index)) << 3 |
                             static_cast<unsigned>(IsTopVisible(chunk, index)) << 4 |
                             static_cast<unsigned>(IsBottomVisible(chunk, index)) << 5;
    BuildSides(builder, fluid, pos, visible);
}

void FluidBuilder::BuildSides(ChunkMeshBuilder& builder, const FluidShape& fluid, BlockPosition pos,
                              unsigned visible) {
    // Tested again because callers may come here without going through Build.
    if (!fluid.face) return;
    // Set bits taken lowest first: the sides in CubeSide order, one branch per side shown.
    for (unsigned left = visible & 63u; left != 0; left &= left - 1) {
        // For a mask of 17, countr_zero gives 0 (Front) and left becomes 16, then it gives 4 (Top)
        // and left becomes 0, ending the loop.
        BoxBuilder::BuildFace(builder, static_cast<CubeSide>(std::countr_zero(left)), *fluid.face,
                              pos);
    }
}

ChunkMeshBuilder FluidBuilder::Build(const FluidShape& fluid) {
    ChunkMeshBuilder builder;
    if (!fluid.face) return builder;
    for (int side = 0; side < 6; ++side) {
        BoxBuilder::BuildFace(builder, static_cast<CubeSide>(side), *fluid.face,
                              BlockPosition::zero);
    }
    return builder;
}

bool FluidBuilder::IsFrontVisible(const Chunk& chunk, int index) {
    return IsSideVisible(chunk.GetFrontBlock(index));
}

bool FluidBuilder::IsBackVisible(const Chunk& chunk, int index) {
    return IsSideVisible(chunk.GetBackBlock(index));
}

bool FluidBuilder::IsRightVisible(const Chunk& chunk, int index) {
    return IsSideVisible(chunk.GetRightBlock(index));
}

bool FluidBuilder::IsLeftVisible(const Chunk& chunk, int index) {
    return IsSideVisible(chunk.GetLeftBlock(index));
}

// Bypasses IsSideVisible, whose IsAlpha test would drop the surface under an opaque block.
bool FluidBuilder::IsTopVisible(const Chunk& chunk, int index) {
    return !chunk.GetTopBlock(index).IsFluid();
}

bool FluidBuilder::IsBottomVisible(const Chunk& chunk, int index) {
    return IsSideVisible(chunk.GetBottomBlock(index));
}

}  // namespace voxisle

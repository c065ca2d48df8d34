/*
 * Emits a full-cube quad for each side of a fluid cell that its neighbour leaves open, all with
 * the same face. Five sides share one test and the top has a looser one. Build asks the tests in
 * CubeSide order, while the preview skips them and draws every side.
 */
#include "meshing/fluid_builder.h"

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
    const Face& face = *fluid.face;
    const Chunk& chunk = *builder.chunk;
    if (IsFrontVisible(chunk, index)) BoxBuilder::BuildFace(builder, CubeSide::Front, face, pos);
    if (IsBackVisible(chunk, index)) BoxBuilder::BuildFace(builder, CubeSide::Back, face, pos);
    if (IsRightVisible(chunk, index)) BoxBuilder::BuildFace(builder, CubeSide::Right, face, pos);
    if (IsLeftVisible(chunk, index)) BoxBuilder::BuildFace(builder, CubeSide::Left, face, pos);
    if (IsTopVisible(chunk, index)) BoxBuilder::BuildFace(builder, CubeSide::Top, face, pos);
    if (IsBottomVisible(chunk, index)) BoxBuilder::BuildFace(builder, CubeSide::Bottom, face, pos);
}

ChunkMeshBuilder FluidBuilder::Build(const FluidShape& fluid) {
    ChunkMeshBuilder builder;
    if (!fluid.face) return builder;
    // The cast relies on the CubeSide values running from 0 to 5.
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

// IsAlpha is not asked here, so fluid under an opaque block keeps its surface. In an unbroken
// column of fluid only the highest cell passes.
bool FluidBuilder::IsTopVisible(const Chunk& chunk, int index) {
    return !chunk.GetTopBlock(index).IsFluid();
}

// Fluid resting on an opaque block or on more fluid draws no bottom. On the world's floor the cell
// below reads as empty, so the bottom is drawn there, unlike a cube's.
bool FluidBuilder::IsBottomVisible(const Chunk& chunk, int index) {
    return IsSideVisible(chunk.GetBottomBlock(index));
}

}  // namespace voxisle

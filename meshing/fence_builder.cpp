/*
 * Both Build overloads settle which boxes make up the fence and pass them to BuildBoxes, which
 * appends the post and then the bars. In a chunk, FenceShape::ComputeBoxes decides from the cell's
 * surroundings; the preview stretches the stored bars instead.
 */
#include "meshing/fence_builder.h"

#include "meshing/box_builder.h"
#include "world/shapes/fence_shape.h"

namespace voxisle {

namespace {
// A bar pointer is null when that axis has no bars; otherwise it must point to two boxes, as both
// are drawn.
void BuildBoxes(ChunkMeshBuilder& builder, const Face& face, BlockPosition pos, const Box& post,
                const Box* xBars, const Box* zBars) {
    BoxBuilder::BuildBox(builder, post, face, pos);
    if (xBars != nullptr) {
        BoxBuilder::BuildBox(builder, xBars[0], face, pos);
        BoxBuilder::BuildBox(builder, xBars[1], face, pos);
    }
    if (zBars != nullptr) {
        BoxBuilder::BuildBox(builder, zBars[0], face, pos);
        BoxBuilder::BuildBox(builder, zBars[1], face, pos);
    }
}
}  // namespace

void FenceBuilder::Build(ChunkMeshBuilder& builder, const FenceShape& fence, BlockPosition pos,
                         int index) {
    if (!fence.face) return;
    Box post, xBars[2], zBars[2];
    bool hasX = false, hasZ = false;
    FenceShape::ComputeBoxes(*builder.chunk, index, post, xBars[0], xBars[1], zBars[0], zBars[1],
                             hasX, hasZ);
    BuildBoxes(builder, *fence.face, pos, post, hasX ? xBars : nullptr, hasZ ? zBars : nullptr);
}

ChunkMeshBuilder FenceBuilder::Build(const FenceShape& fence) {
    ChunkMeshBuilder builder;
    if (!fence.face) return builder;
    Box xBars[2] = {FenceShape::xBox1, FenceShape::xBox2};
    Box zBars[2] = {FenceShape::zBox1, FenceShape::zBox2};
    // These are copies, so stretching them from 0 to 1 across the cell leaves the shape's own
    // boxes unchanged.
    for (Box& bar : xBars) {
        bar.min.x = 0;
        bar.max.x = 1;
    }
    for (Box& bar : zBars) {
        bar.min.z = 0;
        bar.max.z = 1;
    }
    BuildBoxes(builder, *fence.face, BlockPosition::zero, FenceShape::box, xBars, zBars);
    return builder;
}

}  // namespace voxisle

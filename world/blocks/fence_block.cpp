/*
 * Decides how a fence joins its neighbours and passes the drawing on to FenceBuilder. ComputeBoxes
 * asks IsSolid about the four horizontal neighbours, then stretches copies of the kind's shared
 * boxes towards those that accept bars. Cells outside the world read as empty, so no bar reaches
 * out there.
 */
#include "world/blocks/fence_block.h"

#include "meshing/fence_builder.h"
#include "world/blocks/cube_family_block.h"
#include "world/blocks/ground_block.h"
#include "world/chunk.h"

namespace voxisle {

void FenceBlock::Build(ChunkMeshBuilder& builder, DataBlock, BlockPosition pos, int index) const {
    FenceBuilder::Build(builder, *this, pos, index);
}

ChunkMeshBuilder FenceBlock::Build() const { return FenceBuilder::Build(*this); }

bool FenceBlock::IsSolid(DataBlock block) {
    if (block.IsEmpty()) return false;
    const Block* kind = block.GetBlock();
    // Bedrock and the newer ground cubes are cube-shaped too, but only these kinds take bars.
    return dynamic_cast<const FenceBlock*>(kind) != nullptr ||
           dynamic_cast<const GroundBlock*>(kind) != nullptr ||
           dynamic_cast<const CubeBlock*>(kind) != nullptr;
}

void FenceBlock::ComputeBoxes(const Chunk& chunk, int index, Box& box, Box& xBox1, Box& xBox2,
                              Box& zBox1, Box& zBox2, bool& hasX, bool& hasZ) {
    const bool back = IsSolid(chunk.GetBackBlock(index));
    const bool front = IsSolid(chunk.GetFrontBlock(index));
    const bool left = IsSolid(chunk.GetLeftBlock(index));
    const bool right = IsSolid(chunk.GetRightBlock(index));
    // The bar boxes are filled in even where the flag is false, so a caller must test hasX and
    // hasZ before using them.
    hasX = left || right;
    hasZ = back || front;
    box = FenceBlock::box;
    xBox1 = FenceBlock::xBox1;
    xBox2 = FenceBlock::xBox2;
    zBox1 = FenceBlock::zBox1;
    zBox2 = FenceBlock::zBox2;
    // Each end moves alone: with a neighbour only on the left, both x bars start at 0 and keep
    // their own max.x.
    if (left) xBox1.min.x = xBox2.min.x = 0;
    if (right) xBox1.max.x = xBox2.max.x = 1;
    if (back) zBox1.min.z = zBox2.min.z = 0;
    if (front) zBox1.max.z = zBox2.max.z = 1;
}

}  // namespace voxisle

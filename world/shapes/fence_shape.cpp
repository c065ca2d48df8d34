/*
 * Works out a fence's boxes from its four horizontal neighbours; those above and below play no
 * part.
 */
#include "world/shapes/fence_shape.h"

#include "world/block.h"
#include "world/chunk.h"

namespace voxisle {

// A cell without a kind does not connect.
bool FenceShape::IsSolid(DataBlock block) {
    const Block* kind = block.GetBlock();
    return kind != nullptr && kind->TakesFenceBars();
}

void FenceShape::ComputeBoxes(const Chunk& chunk, int index, Box& post, Box& xUpper, Box& xLower,
                              Box& zUpper, Box& zLower, bool& hasX, bool& hasZ) {
    const bool back = IsSolid(chunk.GetBackBlock(index));
    const bool front = IsSolid(chunk.GetFrontBlock(index));
    const bool left = IsSolid(chunk.GetLeftBlock(index));
    const bool right = IsSolid(chunk.GetRightBlock(index));
    hasX = left || right;
    hasZ = back || front;
    post = box;
    xUpper = xBox1;
    xLower = xBox2;
    zUpper = zBox1;
    zLower = zBox2;
    // Moves one end of both bars to the cell border. With only a left neighbour they run from x 0
    // to 0.5, with both from 0 to 1.
    if (left) xUpper.min.x = xLower.min.x = 0;
    if (right) xUpper.max.x = xLower.max.x = 1;
    if (back) zUpper.min.z = zLower.min.z = 0;
    if (front) zUpper.max.z = zLower.max.z = 1;
}

}  // namespace voxisle

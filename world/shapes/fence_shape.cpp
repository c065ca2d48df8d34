#include "world/shapes/fence_shape.h"

#include "world/block.h"
#include "world/chunk.h"

namespace voxisle {

bool FenceShape::IsSolid(DataBlock block) {
    const Block* kind = block.GetBlock();
    return kind != nullptr && kind->TakesFenceBars();
}

void FenceShape::ComputeBoxes(const Chunk& chunk, int index, Box& box, Box& xBox1, Box& xBox2,
                              Box& zBox1, Box& zBox2, bool& hasX, bool& hasZ) {
    const bool back = IsSolid(chunk.GetBackBlock(index));
    const bool front = IsSolid(chunk.GetFrontBlock(index));
    const bool left = IsSolid(chunk.GetLeftBlock(index));
    const bool right = IsSolid(chunk.GetRightBlock(index));
    hasX = left || right;
    hasZ = back || front;
    box = FenceShape::box;
    xBox1 = FenceShape::xBox1;
    xBox2 = FenceShape::xBox2;
    zBox1 = FenceShape::zBox1;
    zBox2 = FenceShape::zBox2;
    if (left) xBox1.min.x = xBox2.min.x = 0;
    if (right) xBox1.max.x = xBox2.max.x = 1;
    if (back) zBox1.min.z = zBox2.min.z = 0;
    if (front) zBox1.max.z = zBox2.max.z = 1;
}

}  // namespace voxisle

/*
 * Turns a fence cell's four side neighbours into a four-bit number and looks up finished post and
 * bar boxes with it. The table is built at compile time and stays constant, so a lookup writes
 * only to the caller's variables. Blocks above and below play no part.
 */
#include "world/shapes/fence_shape.h"

#include <array>

#include "world/catalogue_tables.h"
#include "world/chunk.h"

namespace voxisle {

namespace {

struct Boxes {
    Box post, xUpper, xLower, zUpper, zLower;
};

// The boxes for each set of connected neighbours: the bars stretched from the post's centre line
// to each neighbour they reach.
constexpr std::array<Boxes, 16> BY_CONNECTIONS = [] {
    std::array<Boxes, 16> table{};
    for (unsigned connected = 0; connected < table.size(); ++connected) {
        Boxes& boxes = table[connected];
        boxes = {FenceShape::box, FenceShape::xBox1, FenceShape::xBox2, FenceShape::zBox1,
                 FenceShape::zBox2};
        // Both ends of a bar start at 0.5 on its own axis, so one neighbour gives a half bar and
        // two a full one: connected = 5 (LEFT and BACK) leaves x and z bars each running from 0 to
        // 0.5.
        if (connected & FenceShape::LEFT) boxes.xUpper.min.x = boxes.xLower.min.x = 0;
        if (connected & FenceShape::RIGHT) boxes.xUpper.max.x = boxes.xLower.max.x = 1;
        if (connected & FenceShape::BACK) boxes.zUpper.min.z = boxes.zLower.min.z = 0;
        if (connected & FenceShape::FRONT) boxes.zUpper.max.z = boxes.zLower.max.z = 1;
    }
    return table;
}();

}  // namespace

bool FenceShape::IsSolid(DataBlock block) {
    return CatalogueTables::takesFenceBars[block.blockID] != 0;
}

void FenceShape::ComputeBoxes(const Chunk& chunk, int index, Box& post, Box& xUpper, Box& xLower,
                              Box& zUpper, Box& zLower, bool& hasX, bool& hasZ) {
    BoxesFor(Connections(chunk, index), post, xUpper, xLower, zUpper, zLower, hasX, hasZ);
}

unsigned FenceShape::Connections(const Chunk& chunk, int index) {
    return (IsSolid(chunk.GetLeftBlock(index)) ? LEFT : 0u) |
           (IsSolid(chunk.GetRightBlock(index)) ? RIGHT : 0u) |
           (IsSolid(chunk.GetBackBlock(index)) ? BACK : 0u) |
           (IsSolid(chunk.GetFrontBlock(index)) ? FRONT : 0u);
}

void FenceShape::BoxesFor(unsigned connections, Box& post, Box& xUpper, Box& xLower, Box& zUpper,
                          Box& zLower, bool& hasX, bool& hasZ) {
    // Dropping higher bits keeps the index within the 16 entries: 17 reads entry 1.
    const unsigned connected = connections & 15u;
    const Boxes& boxes = BY_CONNECTIONS[connected];
    // Without a neighbour on an axis its bars are still copied, but with zero length: connections
    // = 8 gives hasX false and hasZ true.
    hasX = (connected & (LEFT | RIGHT)) != 0;
    hasZ = (connected & (BACK | FRONT)) != 0;
    post = boxes.post;
    xUpper = boxes.xUpper;
    xLower = boxes.xLower;
    zUpper = boxes.zUpper;
    zLower = boxes.zLower;
}

}  // namespace voxisle

#pragma once
// FenceShape: how a fence looks: a post, and bars towards the neighbours that take them.

#include <optional>

#include "world/box.h"
#include "world/data_block.h"
#include "world/face.h"

namespace voxisle {

class Chunk;

struct FenceShape {
    // In cell space. The bars have no length along their own axis until ComputeBoxes stretches
    // them from the post's centre line towards the connected neighbours.
    static const Box box;    // the post
    static const Box xBox1;  // upper bar along x
    static const Box xBox2;  // lower bar along x
    static const Box zBox1;  // upper bar along z
    static const Box zBox2;  // lower bar along z

    std::optional<Face> face;  // every box

    // Whether a fence connects to that neighbour: a kind that takes fence bars (read from the
    // installed catalogue's table).
    static bool IsSolid(DataBlock block);
    // The post and bar boxes of the fence cell at index of chunk; hasX (hasZ) tells whether the
    // x (z) bars reach a neighbour and are to be drawn. Copies from a table of the 16 ways of
    // connecting, never touches the statics.
    static void ComputeBoxes(const Chunk& chunk, int index, Box& post, Box& xUpper, Box& xLower,
                             Box& zUpper, Box& zLower, bool& hasX, bool& hasZ);

    // The neighbours a fence connects to, one bit each: the ways of connecting are 0 ... 15.
    static constexpr unsigned LEFT = 1, RIGHT = 2, BACK = 4, FRONT = 8;
    static unsigned Connections(const Chunk& chunk, int index);  // of the fence cell at index
    // ComputeBoxes for a cell that connects as `connections` says.
    static void BoxesFor(unsigned connections, Box& post, Box& xUpper, Box& xLower, Box& zUpper,
                         Box& zLower, bool& hasX, bool& hasZ);
};

inline constexpr Box FenceShape::box = Box::Center(0.5f, 0.5f, 0.5f).SetSize(0.2f, 1.0f, 0.2f);
inline constexpr Box FenceShape::xBox1 = Box::Center(0.5f, 0.75f, 0.5f).SetSize(0.0f, 0.2f, 0.1f);
inline constexpr Box FenceShape::xBox2 = Box::Center(0.5f, 0.3f, 0.5f).SetSize(0.0f, 0.2f, 0.1f);
inline constexpr Box FenceShape::zBox1 = Box::Center(0.5f, 0.75f, 0.5f).SetSize(0.1f, 0.2f, 0.0f);
inline constexpr Box FenceShape::zBox2 = Box::Center(0.5f, 0.3f, 0.5f).SetSize(0.1f, 0.2f, 0.0f);

}  // namespace voxisle

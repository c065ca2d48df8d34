#pragma once
// Tags a run of chunk-mesh vertices with the cell that produced them and how they are lit, so
// that a change of light recolours the mesh without building it again.

#include <cstdint>

#include "world/block_position.h"
#include "world/cube_side.h"

namespace voxisle {

// The face kinds take the CubeSide numbers.
enum class BlockTopologyType : std::uint8_t {
    FrontFace = 0,
    BackFace = 1,
    RightFace = 2,
    LeftFace = 3,
    TopFace = 4,
    BottomFace = 5,
    Vertex = 6,  // vertexCount vertices lit by the cell at pos
    Model = 7    // vertexCount vertices of a model, lit by the cell at pos
};

// A face record stands for the four vertices of one cube-side quad and counts none itself.
struct BlockTopology {
    BlockPosition pos;
    BlockTopologyType type = BlockTopologyType::FrontFace;
    std::uint16_t vertexCount = 0;

    constexpr BlockTopology() = default;
    constexpr BlockTopology(BlockPosition p, BlockTopologyType t, int count);  // count to 16 bits
    constexpr BlockTopology(BlockPosition p, CubeSide side);                   // a face record
};
static_assert(sizeof(BlockTopology) == 6);

constexpr BlockTopology::BlockTopology(BlockPosition p, BlockTopologyType t, int count)
    : pos(p), type(t), vertexCount(static_cast<std::uint16_t>(count)) {}

constexpr BlockTopology::BlockTopology(BlockPosition p, CubeSide side)
    : pos(p), type(static_cast<BlockTopologyType>(side)) {}

}  // namespace voxisle

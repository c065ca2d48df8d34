/*
 * Checks what a topology record stores: its position, the face type matching its cube side, and a
 * vertex count that is zero for faces.
 */
#include "world/block_topology.h"

#include <gtest/gtest.h>

#include "world/block_position.h"
#include "world/cube_side.h"

namespace voxisle {
namespace {

TEST(BlockTopology, FaceRecordsNameTheirSideAndCountNoVertices) {
    const BlockPosition pos(3, 7, 31);
    const BlockTopology top(pos, CubeSide::Top);
    EXPECT_EQ(top.pos, pos);
    EXPECT_EQ(top.type, BlockTopologyType::TopFace);
    EXPECT_EQ(top.vertexCount, 0);
    EXPECT_EQ(BlockTopology(pos, CubeSide::Front).type, BlockTopologyType::FrontFace);
    EXPECT_EQ(BlockTopology(pos, CubeSide::Bottom).type, BlockTopologyType::BottomFace);

    // The count keeps 16 bits: 65541 - 65536 leaves 5.
    EXPECT_EQ(BlockTopology(pos, BlockTopologyType::Model, 65536 + 5).vertexCount, 5);
}

}  // namespace
}  // namespace voxisle

#include "meshing/stair_builder.h"

#include <gtest/gtest.h>

#include <vector>

#include "blocks/stair_block.h"
#include "support/kind_world.h"

namespace voxisle {
namespace {

using engine::Vector3;

std::vector<int> RunLengths(const ChunkMeshBuilder& builder) {
    std::vector<int> counts;
    for (const BlockTopology& entry : builder.topology) {
        EXPECT_EQ(entry.type, BlockTopologyType::Model);
        counts.push_back(entry.vertexCount);
    }
    return counts;
}

struct StairWorld : test::KindWorld<StairBlock> {
    const Vector3i at{8, 8, 8};

    StairWorld() : KindWorld("Stair", 30, &test::TestMaterials::opaque) {}
    ChunkMeshBuilder Place(BlockDirection dir) {
        Put(at, kind.Create(dir));
        return test::BuildCell(*world.map, at);
    }
    void Wall(Vector3i step) { Put(at + step, world.stone); }
};

TEST(StairBuilderTest, LoneStairEmitsEverySide) {
    StairWorld w;
    const ChunkMeshBuilder builder = w.Place(BlockDirection::Forward);
    EXPECT_EQ(builder.vertices.size(), 36u);
    EXPECT_EQ(builder.normals.size(), 36u);
    EXPECT_EQ(builder.indices[static_cast<std::size_t>(w.kind.face->materialID)].size(), 60u);
    EXPECT_EQ(RunLengths(builder), (std::vector<int>{8, 4, 6, 6, 8, 4}));
    // The risers' texture stays on the model: the upper riser shows the top half of the picture.
    const engine::Rect rect = test::FaceRect(30);
    EXPECT_EQ(builder.texCoords[0], engine::Vector2(rect.x, rect.y + rect.height));
    EXPECT_EQ(builder.texCoords[2], engine::Vector2(rect.x + rect.width, rect.y + rect.height / 2));
}

TEST(StairBuilderTest, TopIsAlwaysDrawnAndBottomHidesOnStone) {
    StairWorld w;
    w.Wall(Vector3i::up);
    w.Wall(Vector3i::down);
    EXPECT_EQ(RunLengths(w.Place(BlockDirection::Forward)), (std::vector<int>{8, 4, 6, 6, 8}));
}

struct TurnCase {
    BlockDirection dir;
    Vector3i frontStep;  // where the risers face
    Vector3i backStep;   // where the full-height back faces
    Vector3 firstCorner;
};

class StairTurnTest : public testing::TestWithParam<TurnCase> {};

// The model turns with the cell; culling follows the turned sides: the risers face a wall and
// still show, the back hides against one.
TEST_P(StairTurnTest, TurnsModelAndCulling) {
    StairWorld w;
    w.Wall(GetParam().frontStep);
    const ChunkMeshBuilder open = w.Place(GetParam().dir);
    EXPECT_EQ(RunLengths(open), (std::vector<int>{8, 4, 6, 6, 8, 4}));
    const Vector3 cell(w.at);
    EXPECT_EQ(open.vertices[0] - cell, GetParam().firstCorner);
    EXPECT_EQ(open.normals[0], Vector3(GetParam().frontStep));

    w.Wall(GetParam().backStep);
    EXPECT_EQ(RunLengths(w.Place(GetParam().dir)), (std::vector<int>{8, 6, 6, 8, 4}));
}

INSTANTIATE_TEST_SUITE_P(
    AllDirections, StairTurnTest,
    testing::Values(
        TurnCase{BlockDirection::Forward, Vector3i::forward, Vector3i::back, {1, 1, 0.5f}},
        TurnCase{BlockDirection::Right, Vector3i::right, Vector3i::left, {0.5f, 1, 0}},
        TurnCase{BlockDirection::Backward, Vector3i::back, Vector3i::forward, {0, 1, 0.5f}},
        TurnCase{BlockDirection::Left, Vector3i::left, Vector3i::right, {0.5f, 1, 1}}));

// Turned Right, the stair's own right profile faces -z.
TEST(StairBuilderTest, TurnedProfileHidesAgainstTheTurnedNeighbour) {
    StairWorld w;
    w.Wall(Vector3i::back);
    EXPECT_EQ(RunLengths(w.Place(BlockDirection::Right)), (std::vector<int>{8, 4, 6, 8, 4}));
}

}  // namespace
}  // namespace voxisle

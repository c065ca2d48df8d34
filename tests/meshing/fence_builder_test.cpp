/*
 * Checks which neighbours a fence joins and which boxes result: one post, plus two bars along each
 * axis that has a connecting neighbour. Cases place a fence and its neighbours in a map, ask for
 * the boxes, then mesh the same cell and compare the vertex count. Separate tests cover how
 * texture positions follow from box positions and what the preview holds.
 */
#include "meshing/fence_builder.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "blocks/cube_family_block.h"
#include "blocks/fence_block.h"
#include "blocks/ground_block.h"
#include "support/test_faces.h"
#include "support/test_world.h"

namespace voxisle {
namespace {

// Test parameters are made before the case's world exists, so they name a block by number instead
// of by pointer. The order has to match the array in KindOf.
enum Kind { FENCE, CUBE, GROUND, BEDROCK, GROUND_NEW, STONE };

struct FenceWorld {
    test::TestWorld world;
    test::TestMaterials materials;
    FenceBlock fence;
    CubeBlock cube;
    GroundBlock ground;
    BedrockBlock bedrock;
    GroundBlockNew groundNew;
    BlockSet set{"Fences", {&fence, &cube, &ground, &bedrock, &groundNew}};

    FenceWorld() {
        fence.name = "Fence";
        fence.face = test::MakeFace(&materials.opaque, 60);
        test::SetFaces(cube, &materials.opaque);
        test::SetFaces(bedrock, &materials.opaque);
        test::SetFaces(groundNew, &materials.opaque);
        test::SetFaces(ground, &materials.grass, nullptr);
        MapManager::instance()->SetBlockSet({&world.blockSet, &set});
    }
    const Block* KindOf(Kind kind) const {
        const Block* kinds[] = {&fence, &cube, &ground, &bedrock, &groundNew, &world.stone};
        return kinds[kind];
    }
};

struct Range {
    float lo, hi;
};

struct ConnectCase {
    const char* name;
    std::vector<std::pair<Vector3i, Kind>> neighbors;
    bool hasX, hasZ;
    Range xBars, zBars;  // each bar's extent along its own axis
    // Each box has 24 vertices: 24 is the post alone, 72 adds the bars of one axis and 120 those
    // of both.
    std::size_t vertices;
};

class FenceConnectTest : public testing::TestWithParam<ConnectCase> {};

// Bars reach from the post's centre line to each neighbour that takes them: fences, ground and
// plain cubes, not the other cube kinds.
TEST_P(FenceConnectTest, BarsReachConnectedNeighbours) {
    FenceWorld w;
    // Well inside chunk 0, so the neighbours lie in the same chunk.
    const Vector3i at{12, 12, 12};
    w.world.map->SetBlock(at, DataBlock(&w.fence));
    for (const auto& [step, kind] : GetParam().neighbors) {
        w.world.map->SetBlock(at + step, DataBlock(w.KindOf(kind)));
    }
    const Chunk& chunk = *w.world.map->GetChunk(0);
    Box post, x1, x2, z1, z2;
    bool hasX = false, hasZ = false;
    FenceBlock::ComputeBoxes(chunk, BlockPosition(12, 12, 12).ToIndex(), post, x1, x2, z1, z2, hasX,
                             hasZ);
    EXPECT_EQ(hasX, GetParam().hasX);
    EXPECT_EQ(hasZ, GetParam().hasZ);
    EXPECT_EQ(post, FenceBlock::box);
    // Both bars of an axis have the same extent along it. They are filled in even without a
    // neighbour, as bars of zero length at the centre.
    for (const Box& bar : {x1, x2}) {
        EXPECT_FLOAT_EQ(bar.min.x, GetParam().xBars.lo);
        EXPECT_FLOAT_EQ(bar.max.x, GetParam().xBars.hi);
    }
    for (const Box& bar : {z1, z2}) {
        EXPECT_FLOAT_EQ(bar.min.z, GetParam().zBars.lo);
        EXPECT_FLOAT_EQ(bar.max.z, GetParam().zBars.hi);
    }
    const ChunkMeshBuilder builder = test::BuildCell(*w.world.map, at);
    EXPECT_EQ(builder.vertices.size(), GetParam().vertices);
    // One topology entry per box, so 72 vertices mean three entries.
    EXPECT_EQ(builder.topology.size(), GetParam().vertices / 24);
}

// LOW reaches towards the left or back neighbour, HIGH towards the right or front one, and WHOLE
// needs a neighbour at both ends.
const Range NONE{0.5f, 0.5f}, WHOLE{0, 1}, LOW{0, 0.5f}, HIGH{0.5f, 1};

// With a fence on the right and a cube behind, the x bars run from 0.5 to 1, the z bars from 0 to
// 0.5, and five boxes give 5 * 24 = 120 vertices. The last case also has a fence above, which
// joins nothing.
INSTANTIATE_TEST_SUITE_P(
    Neighbors, FenceConnectTest,
    testing::Values(
        ConnectCase{"Alone", {}, false, false, NONE, NONE, 24},
        ConnectCase{"FenceLeftCubeRight",
                    {{Vector3i::left, FENCE}, {Vector3i::right, CUBE}},
                    true,
                    false,
                    WHOLE,
                    NONE,
                    72},
        ConnectCase{"GroundInFront", {{Vector3i::forward, GROUND}}, false, true, NONE, HIGH, 72},
        ConnectCase{"FenceRightCubeBehind",
                    {{Vector3i::right, FENCE}, {Vector3i::back, CUBE}},
                    true,
                    true,
                    HIGH,
                    LOW,
                    120},
        ConnectCase{"OtherKindsDoNotConnect",
                    {{Vector3i::left, BEDROCK},
                     {Vector3i::forward, GROUND_NEW},
                     {Vector3i::right, STONE},
                     {Vector3i::up, FENCE}},
                    false,
                    false,
                    NONE,
                    NONE,
                    24}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// Box sides show the part of the picture a whole cube side would show there: the post's front
// shows the middle fifth.
TEST(FenceBuilderTest, PostTextureIsProjectedFromTheCell) {
    FenceWorld w;
    // With the picture filling 0 to 1, texture coordinates read directly as fractions of the cell.
    w.fence.face->rect = {0, 0, 1, 1};
    w.world.map->SetBlock(Vector3i::zero, DataBlock(&w.fence));
    const ChunkMeshBuilder builder = test::BuildCell(*w.world.map, Vector3i::zero);
    // The post spans 0.4 to 0.6 in x, and the expected corners lie a thousandth of its size
    // further out: 0.2 wide gives 0.6002, 1 high gives -0.001. Across the front the picture runs
    // against x, so the texture's x is 1 - 0.6002 = 0.3998.
    EXPECT_NEAR(builder.vertices[0].x, 0.6002f, 1e-5f);
    EXPECT_NEAR(builder.vertices[0].y, -0.001f, 1e-5f);
    EXPECT_NEAR(builder.vertices[0].z, 0.6002f, 1e-5f);
    EXPECT_NEAR(builder.texCoords[0].x, 0.3998f, 1e-5f);
    EXPECT_NEAR(builder.texCoords[0].y, -0.001f, 1e-5f);
}

TEST(FenceBuilderTest, PreviewHasBarsAcrossBothAxes) {
    FenceWorld w;
    const ChunkMeshBuilder preview = w.fence.Build();
    ASSERT_EQ(preview.vertices.size(), 120u);
    // The post takes the first 24 vertices, so the first bar starts at 24. It reaches the cell's
    // edge at 1, plus the same small growth.
    EXPECT_NEAR(preview.vertices[24].x, 1.001f, 1e-5f);  // the first x bar's front, right corner
}

}  // namespace
}  // namespace voxisle

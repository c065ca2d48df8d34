/*
 * Pins down how ground cells are meshed: which quarter of a side's picture a position picks, which
 * sides and wings are emitted, and where a wing's corners, normals and texture band lie. The
 * fixture gives its blocks faces, registers them as one set and then lets each test place blocks
 * and mesh a single cell. Results are compared as topology runs, one entry per side or wing in
 * emission order, next to the raw vertex, index and texture buffers. The parameterized tests call
 * the builder's static helpers directly and need no world.
 */
#include "meshing/ground_builder.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <vector>

#include "blocks/cube_family_block.h"
#include "blocks/ground_block.h"
#include "meshing/build_utils.h"
#include "support/test_faces.h"
#include "support/test_world.h"

namespace voxisle {
namespace {

using engine::Vector2;
using engine::Vector3;

// The back face is K because B stands for the bottom. W, the Vertex type, is what a wing's run is
// recorded as.
constexpr BlockTopologyType F = BlockTopologyType::FrontFace, K = BlockTopologyType::BackFace,
                            R = BlockTopologyType::RightFace, L = BlockTopologyType::LeftFace,
                            T = BlockTopologyType::TopFace, B = BlockTopologyType::BottomFace,
                            W = BlockTopologyType::Vertex;

// Inside chunk (1, 1, 1): in-chunk (5, 10, 6).
constexpr Vector3i AT{37, 42, 38};

// The map holds pointers to the member blocks, so the fixture keeps them alive for the whole test.
class GroundBuilderTest : public testing::Test {
protected:
    test::TestWorld world;
    test::TestMaterials materials;
    GroundBlock grass, bare;
    CubeBlock stone;

    GroundBuilderTest() {
        test::SetFaces(grass, &materials.grass, &materials.wings);
        test::SetFaces(bare, &materials.grass, nullptr);
        test::SetFaces(stone, &materials.opaque);
        // Faces are assigned before the set is installed, and the tests read material IDs only
        // after this constructor has run. Water is in the set as a see-through neighbour, stone as
        // an opaque one.
        set = BlockSet("Ground", {&grass, &bare, &stone, &world.water});
        MapManager::instance()->SetBlockSet({&set});
    }

    std::vector<BlockTopologyType> RunsOf(Vector3i pos) const {
        return test::TopologyTypesOf(*world.map, pos);
    }

    BlockSet set;
};

// Expected values follow from the position modulo 4. On the front u grows towards smaller x, so x
// = 5 gives -5 mod 4 = 3, while on the back it grows with x and gives 1. For the four upright
// sides v is y modulo 4, so 10 gives 2.
struct OffsetCase {
    CubeSide side;
    Vector2i uv;  // for in-chunk (5, 10, 6)
};

class GroundOffsetTest : public testing::TestWithParam<OffsetCase> {};

TEST_P(GroundOffsetTest, BlockShowsTheQuarterCellItsPositionPicks) {
    const BlockPosition pos(5, 10, 6);
    const Vector2i uv = GetParam().uv;
    EXPECT_EQ(GroundBuilder::GetOffsetUV(GetParam().side, pos), uv);
    const float u = static_cast<float>(uv.x), v = static_cast<float>(uv.y);
    // With the unit rectangle the result is the bare quarter: (3, 2) on the front starts at (0.75,
    // 0.5).
    const engine::Rect quarter = GroundBuilder::Offset(GetParam().side, {0, 0, 1, 1}, pos);
    EXPECT_EQ(quarter, (engine::Rect{0.25f * u, 0.25f * v, 0.25f, 0.25f}));
    const engine::Rect inCell =
        GroundBuilder::Offset(GetParam().side, {0.5f, 0.25f, 0.5f, 0.5f}, pos);
    // Offsets scale with the size of the atlas cell, here 0.5, so one quarter is 0.125 wide. Front
    // (3, 2) therefore starts at 0.5 + 0.375 = 0.875 and 0.25 + 0.25 = 0.5.
    EXPECT_EQ(inCell, (engine::Rect{0.5f + 0.125f * u, 0.25f + 0.125f * v, 0.125f, 0.125f}));
}

INSTANTIATE_TEST_SUITE_P(
    Sides, GroundOffsetTest,
    testing::Values(OffsetCase{CubeSide::Front, {3, 2}}, OffsetCase{CubeSide::Back, {1, 2}},
                    OffsetCase{CubeSide::Right, {2, 2}}, OffsetCase{CubeSide::Left, {2, 2}},
                    OffsetCase{CubeSide::Top, {3, 2}}, OffsetCase{CubeSide::Bottom, {3, 2}}));

struct TextureRun {
    CubeSide side;
    Vector3i uStep, vStep;  // one block the way the side's texture u (v) grows
};

class GroundTextureRunTest : public testing::TestWithParam<TextureRun> {};

// Neighbouring blocks show consecutive quarters, so the 4 x 4 picture reads on across them.
TEST_P(GroundTextureRunTest, GroundOffsetsFollowTextureDirection) {
    const TextureRun run = GetParam();
    for (int i = 0; i < 32; ++i) {
        // 7 and 13 are odd, so y and z also run through all 32 in-chunk values, each in a
        // different order from x. A step may leave the chunk, as x = 0 going left gives -1, and
        // the quarter must still wrap correctly there.
        const BlockPosition pos(i, (i * 7) % 32, (i * 13) % 32);
        const Vector2i uv = GroundBuilder::GetOffsetUV(run.side, pos);
        EXPECT_EQ(GroundBuilder::GetOffsetUV(run.side, pos + run.uStep).x, (uv.x + 1) % 4);
        EXPECT_EQ(GroundBuilder::GetOffsetUV(run.side, pos + run.vStep).y, (uv.y + 1) % 4);
        // The same steps move the side's own texture coordinate the same way.
        const Vector2 here = BuildUtils::ComputeTexCoord(run.side, Vector3(0.5f));
        // Unlike the quarter, this coordinate is not wrapped, so one block's step adds exactly 1.
        EXPECT_EQ(BuildUtils::ComputeTexCoord(run.side, Vector3(0.5f) + Vector3(run.uStep)).x,
                  here.x + 1);
        EXPECT_EQ(BuildUtils::ComputeTexCoord(run.side, Vector3(0.5f) + Vector3(run.vStep)).y,
                  here.y + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sides, GroundTextureRunTest,
    testing::Values(TextureRun{CubeSide::Front, Vector3i::left, Vector3i::up},
                    TextureRun{CubeSide::Back, Vector3i::right, Vector3i::up},
                    TextureRun{CubeSide::Right, Vector3i::forward, Vector3i::up},
                    TextureRun{CubeSide::Left, Vector3i::back, Vector3i::up},
                    TextureRun{CubeSide::Top, Vector3i::left, Vector3i::back},
                    TextureRun{CubeSide::Bottom, Vector3i::left, Vector3i::forward}));

TEST_F(GroundBuilderTest, LoneGroundBlockHasSixSidesAndFourWings) {
    world.map->SetBlock(AT, &grass);
    const ChunkMeshBuilder builder = test::BuildCell(*world.map, AT);
    // Six sides and four wings of 4 vertices each make 40. At 6 indices per quad, that is 36 for
    // the side material and 24 for the wings material, which have separate lists.
    EXPECT_EQ(builder.vertices.size(), 40u);
    EXPECT_EQ(builder.normals.size(), 40u);
    EXPECT_EQ(builder.texCoords.size(), 40u);
    const int grassID = grass.side->materialID, wingsID = grass.wings->materialID;
    EXPECT_EQ(builder.indices[grassID].size(), 36u);
    EXPECT_EQ(builder.indices[wingsID].size(), 24u);
    // In a chunk, each upright side is directly followed by its own wing; top and bottom come last
    // and have none.
    EXPECT_EQ(RunsOf(AT), (std::vector{F, W, K, W, R, W, L, W, T, B}));
    for (const BlockTopology& entry : builder.topology) {
        if (entry.type == W) {
            EXPECT_EQ(entry.vertexCount, 4);
            EXPECT_EQ(entry.pos, BlockPosition(5, 11, 6));  // lit by the cell above
        } else {
            EXPECT_EQ(entry.pos, BlockPosition(5, 10, 6));
        }
    }
    // Its front side shows the quarter (3, 2) of the side picture (cell 8).
    const engine::Rect side = GroundBuilder::Offset(CubeSide::Front, test::FaceRect(8), {5, 10, 6});
    // Vertex 0 of a side takes the rectangle's minimum corner and vertex 2, diagonally opposite,
    // its maximum.
    EXPECT_EQ(builder.texCoords[0], Vector2(side.XMin(), side.YMin()));
    EXPECT_EQ(builder.texCoords[2], Vector2(side.XMax(), side.YMax()));
}

TEST_F(GroundBuilderTest, AnOpaqueNeighbourHidesBothTheSideAndItsWing) {
    world.map->SetBlock(AT, &grass);
    world.map->SetBlock(AT + Vector3i::forward, &stone);
    world.map->SetBlock(AT + Vector3i::left, &world.water);  // see-through: side and wing stay
    EXPECT_EQ(RunsOf(AT), (std::vector{K, W, R, W, L, W, T, B}));
}

TEST_F(GroundBuilderTest, WithoutWingsMaterialThereAreNoWings) {
    world.map->SetBlock(AT, &bare);
    // A face without a material has the ID -1, which is what leaves the wings out here, in the
    // chunk mesh and in the preview's 6 * 4 = 24 vertices alike.
    EXPECT_EQ(bare.wings->materialID, -1);
    EXPECT_EQ(RunsOf(AT), (std::vector{F, K, R, L, T, B}));
    EXPECT_EQ(bare.Build().vertices.size(), 24u);
}

// Each cell decides about its wings from the neighbour beside it, not the one above, so the lower
// block loses its top but still has all four wings.
TEST_F(GroundBuilderTest, StackedGroundHidesTheTopButKeepsTheWingsBelow) {
    world.map->SetBlock(AT, &grass);
    world.map->SetBlock(AT + Vector3i::up, &grass);
    EXPECT_EQ(RunsOf(AT), (std::vector{F, W, K, W, R, W, L, W, B}));
    EXPECT_EQ(RunsOf(AT + Vector3i::up), (std::vector{F, W, K, W, R, W, L, W, T}));
    for (const BlockTopology& entry : test::BuildCell(*world.map, AT).topology) {
        if (entry.type == W) {
            EXPECT_EQ(entry.pos, BlockPosition(5, 11, 6));  // the upper block
        }
    }
}

TEST_F(GroundBuilderTest, WingsOfTheTopLayerNameTheChunkAbove) {
    world.map->SetBlock(37, 63, 38, &grass);  // in-chunk y 31
    for (const BlockTopology& entry : test::BuildCell(*world.map, {37, 63, 38}).topology) {
        if (entry.type == W) {
            // 63 is in-chunk 31, and the wing's record is one higher. The 32 is kept as it is, not
            // wrapped to 0, so it names a cell in the next chunk up rather than the bottom of this
            // one.
            EXPECT_EQ(entry.pos, BlockPosition(5, 32, 6));
        }
    }
}

TEST_F(GroundBuilderTest, GroundIsOpaqueAndNeverTurns) {
    GroundBlock glassy;
    test::SetFaces(glassy, &materials.seeThrough, &materials.wings);
    // Ground counts as opaque even when its side material is see-through.
    EXPECT_FALSE(glassy.IsAlpha());
    world.map->SetBlock(AT, DataBlock(&grass, BlockDirection::Forward));
    const ChunkMeshBuilder plain = test::BuildCell(*world.map, AT);
    // The stored direction differs, yet vertices and texture coordinates must come out identical
    // to those of the forward block.
    world.map->SetBlock(AT, DataBlock(&grass, BlockDirection::Left));
    const ChunkMeshBuilder turned = test::BuildCell(*world.map, AT);
    EXPECT_EQ(turned.vertices, plain.vertices);
    EXPECT_EQ(turned.texCoords, plain.texCoords);
}

TEST_F(GroundBuilderTest, PreviewShowsWholePicturesAndAllWings) {
    const ChunkMeshBuilder preview = grass.Build();
    EXPECT_EQ(preview.chunk, nullptr);
    EXPECT_EQ(preview.vertices.size(), 40u);
    EXPECT_EQ(preview.topology.size(), 10u);
    const engine::Rect side = test::FaceRect(8);
    EXPECT_EQ(preview.texCoords[0], Vector2(side.XMin(), side.YMin()));
    EXPECT_EQ(preview.texCoords[2], Vector2(side.XMax(), side.YMax()));
    const engine::Rect top = test::FaceRect(9);
    EXPECT_EQ(preview.texCoords[16], Vector2(top.XMin(), top.YMin()));
    // A preview writes the six sides first and appends the wings as records 6 to 9, whereas a
    // chunk mesh interleaves them. That order also puts the top's first vertex at index 16, after
    // four sides of 4 vertices.
    for (std::size_t k = 6; k < 10; ++k) EXPECT_EQ(preview.topology[k].type, W);
}

TEST(GroundWingTest, FrontWingHangsOutAndDownFromTheTopFrontEdge) {
    const auto& wing = GroundBuilder::wingsVertices[0];
    // The slope is a third of a block long and falls 1 for every 2 it goes out. The normal is
    // perpendicular to it: 0.8944 * -0.1491 + 0.4472 * 0.2981 = 0.
    const Vector3 slope(0, -0.1490712f, 0.2981424f);
    // The attached edge stands 0.001 outside the block on every axis, so it does not coincide with
    // the block's own faces.
    EXPECT_EQ(wing[0], Vector3(1.001f, 1.001f, 1.001f));
    EXPECT_EQ(wing[1], Vector3(-0.001f, 1.001f, 1.001f));
    EXPECT_NEAR(glm::distance(wing[2], wing[1] + slope), 0, 1e-6f);
    EXPECT_NEAR(glm::distance(wing[3], wing[0] + slope), 0, 1e-6f);
    EXPECT_NEAR(glm::distance(GroundBuilder::wingsNormals[0], Vector3(0, 0.8944272f, 0.4472136f)),
                0, 1e-6f);
}

// Indices 0 to 3 are front, back, right and left, the order shared by the wing tables and the
// texture bands.
struct WingCase {
    int side;
    Vector3 outwards;  // where the free edge lies from the block
};

class GroundWingSideTest : public testing::TestWithParam<WingCase> {};

TEST_P(GroundWingSideTest, WingFacesUpAndOutAndUsesItsBand) {
    const int s = GetParam().side;
    const auto& wing = GroundBuilder::wingsVertices[s];
    const Vector3 normal = GroundBuilder::wingsNormals[s];
    EXPECT_NEAR(glm::dot(normal, GetParam().outwards), 0.4472136f, 1e-6f);
    EXPECT_NEAR(normal.y, 0.8944272f, 1e-6f);
    // Seen along its normal both triangles, (C0, C1, C2) and (C0, C2, C3), face the viewer.
    for (const auto& [b, c] : {std::pair{1, 2}, std::pair{2, 3}}) {
        const Vector3 facing = glm::normalize(glm::cross(wing[b] - wing[0], wing[c] - wing[0]));
        EXPECT_NEAR(glm::dot(facing, normal), 1, 1e-5f);
    }
    // The free edge is a third of a block out from the block's centre line on that side.
    const Vector3 middle = (wing[2] + wing[3]) * 0.5f - Vector3(0.5f, 0, 0.5f);
    // From the centre line it is 0.5 to the side, 0.001 for the gap and 0.2981424 along the slope,
    // about 0.799 in all. The height drops out because the outward vector has no y part.
    EXPECT_NEAR(glm::dot(middle, GetParam().outwards), 0.5f + 0.001f + 0.2981424f, 1e-5f);

    ChunkMeshBuilder builder;
    Face wings = test::MakeFace(nullptr, 0);
    // A unit rectangle makes the texture coordinates come out as the plain band, without atlas
    // scaling.
    wings.rect = {0, 0, 1, 1};
    wings.materialID = 4;
    GroundBuilder::BuildWing(builder, s, wings, BlockPosition(1, 2, 3));
    // Each wing uses a quarter of the picture's height, with the lower edge raised by 0.001. Side
    // 2, for example, spans 0.501 to 0.75, and its attached edge takes the high end.
    const float low = 0.25f * static_cast<float>(s) + 0.001f,
                high = 0.25f * static_cast<float>(s + 1);
    EXPECT_EQ(builder.texCoords, (MeshStream<Vector2>{{0, high}, {1, high}, {1, low}, {0, low}}));
    EXPECT_EQ(builder.indices[4], (MeshStream<int>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(builder.vertices[0], wing[0] + Vector3(1, 2, 3));
    EXPECT_EQ(builder.normals, MeshStream<Vector3>(4, normal));
    ASSERT_EQ(builder.topology.size(), 1u);
    // The record names the cell above the block, y 3 instead of 2, while the vertices are still
    // placed from the block's own position.
    EXPECT_EQ(builder.topology[0].pos, BlockPosition(1, 3, 3));
}

INSTANTIATE_TEST_SUITE_P(Sides, GroundWingSideTest,
                         testing::Values(WingCase{0, {0, 0, 1}}, WingCase{1, {0, 0, -1}},
                                         WingCase{2, {1, 0, 0}}, WingCase{3, {-1, 0, 0}}));

TEST(GroundWingTest, TurningCornersLeavesTheInputAlone) {
    const std::array<Vector3, 4> corners{Vector3(1, 0, 0), Vector3(0, 0, 0), Vector3(0, 1, 1),
                                         Vector3(1, 1, 1)};
    // A right turn goes round the vertical axis through the cell's centre, mapping (x, z) to (z, 1
    // - x), so (0, 1, 1) becomes (1, 1, 1). The result is a new array; turning in place would
    // spoil a shared table for later blocks.
    const auto turned = GroundBuilder::TransformVertices(corners, BlockDirection::Right);
    EXPECT_EQ(turned[0], Vector3(0, 0, 0));
    EXPECT_EQ(turned[2], Vector3(1, 1, 1));
    EXPECT_EQ(corners[0], Vector3(1, 0, 0));
}

}  // namespace
}  // namespace voxisle

/*
 * Exercises the low-level helpers that append indices, vertices, normals and texture coordinates
 * to a mesh builder. Each test starts with an empty builder, appends a little data and compares
 * the whole buffer. The buffers are independent of each other except that indices are offset by
 * the number of vertices already present, so a shape's indices have to be added before its
 * vertices.
 */
#include "meshing/mesh_build_utils.h"

#include <gtest/gtest.h>

#include <vector>

namespace voxisle {
namespace {

using engine::Vector2;
using engine::Vector3;

// Its edges, 0.25 to 0.5 and 0.5 to 0.75, are exact in binary, so the results can be compared for
// equality.
constexpr engine::Rect CELL{0.25f, 0.5f, 0.25f, 0.25f};

TEST(MeshBuildUtilsTest, IndicesCountFromTheVerticesAlreadyThere) {
    ChunkMeshBuilder builder;
    MeshBuildUtils::AddVertex(builder, Vector3(0));
    MeshBuildUtils::AddVertex(builder, Vector3(1));
    const std::vector<int> quad{0, 1, 2, 0, 2, 3};
    MeshBuildUtils::AddIndices(builder, quad, 5);
    EXPECT_EQ(builder.indices[5], (MeshStream<int>{2, 3, 4, 2, 4, 5}));
    MeshBuildUtils::AddFaceIndices(builder, 0);
    // Adding indices does not move the base, and material lists share one vertex buffer, so this
    // list starts at 2 as well.
    EXPECT_EQ(builder.indices[0], (MeshStream<int>{2, 3, 4, 2, 4, 5}));
}

// An ID of -1 means no material; it must be skipped before it is used to pick a list.
TEST(MeshBuildUtilsTest, MaterialMinusOneAddsNoIndices) {
    ChunkMeshBuilder builder;
    const std::vector<int> triangle{0, 1, 2};
    MeshBuildUtils::AddIndices(builder, triangle, -1);
    MeshBuildUtils::AddFaceIndices(builder, -1);
    for (const auto& list : builder.indices) EXPECT_TRUE(list.empty());
}

TEST(MeshBuildUtilsTest, VerticesAreMovedToTheCellAndTurnedFirst) {
    ChunkMeshBuilder builder;
    const std::vector<Vector3> corner{{1, 0, 0}};
    MeshBuildUtils::AddVertices(builder, corner, Vector3(2, 3, 4));
    // The turn happens within the unit cell, taking (1, 0, 0) to (0, 0, 0), and the offset is
    // added afterwards. Turning after the move would swing the corner away from its cell.
    MeshBuildUtils::AddVertices(builder, corner, Vector3(2, 3, 4), BlockDirection::Right);
    EXPECT_EQ(builder.vertices, (MeshStream<Vector3>{{3, 3, 4}, {2, 3, 4}}));  // (0, 0, 0) turned
}

TEST(MeshBuildUtilsTest, NormalsAreTurnedWithTheBlock) {
    ChunkMeshBuilder builder;
    const std::vector<Vector3> front{{0, 0, 1}};
    MeshBuildUtils::AddNormals(builder, front);
    MeshBuildUtils::AddNormals(builder, front, BlockDirection::Right);
    // One face normal is stored four times, once per corner, to keep step with the vertices.
    MeshBuildUtils::AddFaceNormal(builder, Vector3(0, 1, 0));
    EXPECT_EQ(
        builder.normals,
        (MeshStream<Vector3>{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}}));
}

TEST(MeshBuildUtilsTest, TexCoordsAreMappedIntoTheAtlasCell) {
    ChunkMeshBuilder builder;
    const std::vector<Vector2> uvs{{0, 0}, {1, 1}, {0.5f, 0.25f}};
    MeshBuildUtils::AddTexCoords(builder, uvs, CELL);
    // The third point is 0.25 + 0.5 * 0.25 = 0.375 and 0.5 + 0.25 * 0.25 = 0.5625.
    EXPECT_EQ(builder.texCoords,
              (MeshStream<Vector2>{{0.25f, 0.5f}, {0.5f, 0.75f}, {0.375f, 0.5625f}}));
}

TEST(MeshBuildUtilsTest, FaceTexCoordsFollowTheFaceCorners) {
    ChunkMeshBuilder builder;
    MeshBuildUtils::AddFaceTexCoords(builder, CELL);
    EXPECT_EQ(builder.texCoords,
              (MeshStream<Vector2>{{0.25f, 0.5f}, {0.25f, 0.75f}, {0.5f, 0.75f}, {0.5f, 0.5f}}));
}

// Corners keep their cyclic order and only the starting one changes: P0 forward, P1 left, P2
// backward, P3 right.
struct TurnedCorners {
    BlockDirection dir;
    int corners[4];  // P0 (xMin, yMin), P1 (xMin, yMax), P2 (xMax, yMax), P3 (xMax, yMin)
};

class YFaceTexCoordsTest : public testing::TestWithParam<TurnedCorners> {};

TEST_P(YFaceTexCoordsTest, CornersTurnWithTheBlock) {
    const Vector2 p[4] = {{0.25f, 0.5f}, {0.25f, 0.75f}, {0.5f, 0.75f}, {0.5f, 0.5f}};
    ChunkMeshBuilder builder;
    MeshBuildUtils::AddYFaceTexCoords(builder, CELL, GetParam().dir);
    ASSERT_EQ(builder.texCoords.size(), 4u);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(builder.texCoords[k], p[GetParam().corners[k]]) << k;
}

INSTANTIATE_TEST_SUITE_P(Directions, YFaceTexCoordsTest,
                         testing::Values(TurnedCorners{BlockDirection::Forward, {0, 1, 2, 3}},
                                         TurnedCorners{BlockDirection::Backward, {2, 3, 0, 1}},
                                         TurnedCorners{BlockDirection::Right, {3, 0, 1, 2}},
                                         TurnedCorners{BlockDirection::Left, {1, 2, 3, 0}}));

TEST(MeshBuildUtilsTest, LerpRunsFromAToB) {
    EXPECT_EQ(MeshBuildUtils::Lerp(2, 4, 0), 2);
    EXPECT_EQ(MeshBuildUtils::Lerp(2, 4, 0.5f), 3);
    EXPECT_EQ(MeshBuildUtils::Lerp(2, 4, 1), 4);
}

}  // namespace
}  // namespace voxisle

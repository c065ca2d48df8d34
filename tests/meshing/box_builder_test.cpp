/*
 * Pins down the exact buffers written for single cube faces: corners, normals, texture
 * coordinates, triangles and the topology record. Each face appends four vertices and one record,
 * while its six indices go to the list of its material, so a second face also tests the running
 * offsets. A table of the six sides drives the checks on corner positions and winding, and the
 * last test turns the picture of a top face.
 */
#include "meshing/box_builder.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace voxisle {
namespace {

using engine::Vector2;
using engine::Vector3;

// Faces overhang the unit cell by a thousandth at either end.
constexpr float A = -0.001f, B = 1.001f;

// The picture spans 0.25 to 0.5 in x and 0.5 to 0.75 in y; the two ranges differ, so swapped axes
// show up in the texture coordinates.
Face CellFace(int materialID) {
    Face face;
    face.materialID = materialID;
    face.rect = {0.25f, 0.5f, 0.25f, 0.25f};
    return face;
}

TEST(BoxBuilderTest, FrontFaceAtTheOriginIsOneQuadOfItsMaterial) {
    ChunkMeshBuilder builder;
    BoxBuilder::BuildFace(builder, CubeSide::Front, CellFace(3), BlockPosition::zero);
    EXPECT_EQ(builder.vertices, (MeshStream<Vector3>{{B, A, B}, {B, B, B}, {A, B, B}, {A, A, B}}));
    EXPECT_EQ(builder.normals, MeshStream<Vector3>(4, Vector3(0, 0, 1)));
    EXPECT_EQ(builder.texCoords,
              (MeshStream<Vector2>{{0.25f, 0.5f}, {0.25f, 0.75f}, {0.5f, 0.75f}, {0.5f, 0.5f}}));
    // The quad is split along the diagonal from corner 0 to corner 2, and the lists of the other
    // materials have to stay empty.
    const MeshStream<int> quad{0, 1, 2, 0, 2, 3}, none;
    for (int id = 0; id < ChunkMeshBuilder::MAX_MATERIAL_COUNT; ++id) {
        EXPECT_EQ(builder.indices[id], id == 3 ? quad : none) << id;
    }
    ASSERT_EQ(builder.topology.size(), 1u);
    EXPECT_EQ(builder.topology[0].type, BlockTopologyType::FrontFace);
    EXPECT_EQ(builder.topology[0].pos, BlockPosition::zero);
    // A face record leaves its count at 0 even though four vertices were added.
    EXPECT_EQ(builder.topology[0].vertexCount, 0);
}

TEST(BoxBuilderTest, ASecondFaceCountsOnFromTheFirst) {
    ChunkMeshBuilder builder;
    BoxBuilder::BuildFace(builder, CubeSide::Front, CellFace(3), BlockPosition::zero);
    BoxBuilder::BuildFace(builder, CubeSide::Top, CellFace(5), BlockPosition(1, 2, 3));
    // Indices count through the vertex buffer that all materials share, so the first triangle of
    // material 5 starts at 4 although its own list was empty.
    EXPECT_EQ(builder.indices[5], (MeshStream<int>{4, 5, 6, 4, 6, 7}));
    // The comparison is exact, so the sum keeps the form 1 - A: it equals B on paper, but floats
    // may round differently.
    EXPECT_EQ(builder.vertices[4], Vector3(1 + B, 2 + B, 3 + (1 - A)));
    EXPECT_EQ(builder.topology[1].pos, BlockPosition(1, 2, 3));
    EXPECT_EQ(builder.topology[1].type, BlockTopologyType::TopFace);
}

TEST(BoxBuilderTest, AFaceWithoutMaterialIsLitButNotDrawn) {
    ChunkMeshBuilder builder;
    // A material of -1 leaves out the indices only; vertices and record are still added, which
    // keeps the streams in step.
    BoxBuilder::BuildFace(builder, CubeSide::Left, CellFace(-1), BlockPosition::zero);
    EXPECT_EQ(builder.vertices.size(), 4u);
    EXPECT_EQ(builder.normals.size(), 4u);
    EXPECT_EQ(builder.texCoords.size(), 4u);
    EXPECT_EQ(builder.topology.size(), 1u);
    for (const auto& list : builder.indices) EXPECT_TRUE(list.empty());
}

// The corners stand in the order in which BuildFace adds them, since they are compared one by one.
struct SideQuad {
    CubeSide side;
    Vector3 corners[4];
};

class BoxBuilderSideTest : public testing::TestWithParam<SideQuad> {};

TEST_P(BoxBuilderSideTest, QuadLiesJustOutsideTheSide) {
    ChunkMeshBuilder builder;
    BoxBuilder::BuildFace(builder, GetParam().side, CellFace(0), BlockPosition::zero);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(builder.vertices[k], GetParam().corners[k]) << k;
}

// Both triangles, (C0, C1, C2) and (C0, C2, C3), turn their front towards the outward normal.
TEST_P(BoxBuilderSideTest, TrianglesFaceOutwards) {
    ChunkMeshBuilder builder;
    BoxBuilder::BuildFace(builder, GetParam().side, CellFace(0), BlockPosition::zero);
    const auto& v = builder.vertices;
    const Vector3 normal = BoxBuilder::normals[static_cast<int>(GetParam().side)];
    const MeshStream<int>& triangles = builder.indices[0];
    for (std::size_t t = 0; t < triangles.size(); t += 3) {
        const Vector3 a = v[triangles[t]], b = v[triangles[t + 1]], c = v[triangles[t + 2]];
        // The cross product points to the side from which a, b, c run anticlockwise. For the front
        // face b - a is (0, 1.002, 0) and c - a is (-1.002, 1.002, 0), which gives a positive z,
        // the outward direction.
        const Vector3 facing = glm::normalize(glm::cross(b - a, c - a));
        EXPECT_NEAR(glm::dot(facing, normal), 1.0f, 1e-5f) << t / 3;
    }
    // The builder's normals and the shared direction table are both indexed by side, so their
    // orders have to match.
    EXPECT_EQ(Vector3(CubeSides::directions[static_cast<int>(GetParam().side)]), normal);
}

// In this table 1 - B is about -0.001 and 1 - A about 1.001, so each quad still lies a thousandth
// outside its side.
INSTANTIATE_TEST_SUITE_P(
    Sides, BoxBuilderSideTest,
    testing::Values(
        SideQuad{CubeSide::Front, {{B, A, B}, {B, B, B}, {A, B, B}, {A, A, B}}},
        SideQuad{CubeSide::Back,
                 {{1 - B, A, 1 - B}, {1 - B, B, 1 - B}, {1 - A, B, 1 - B}, {1 - A, A, 1 - B}}},
        SideQuad{CubeSide::Right, {{B, A, 1 - B}, {B, B, 1 - B}, {B, B, 1 - A}, {B, A, 1 - A}}},
        SideQuad{CubeSide::Left, {{1 - B, A, B}, {1 - B, B, B}, {1 - B, B, A}, {1 - B, A, A}}},
        SideQuad{CubeSide::Top, {{B, B, 1 - A}, {B, B, 1 - B}, {A, B, 1 - B}, {A, B, 1 - A}}},
        SideQuad{CubeSide::Bottom, {{B, 1 - B, A}, {B, 1 - B, B}, {A, 1 - B, B}, {A, 1 - B, A}}}));

TEST(BoxBuilderTest, TurnedTopTurnsItsPictureButNotItsCorners) {
    ChunkMeshBuilder plain, turned;
    BoxBuilder::BuildFace(plain, CubeSide::Top, CellFace(0), BlockPosition::zero);
    BoxBuilder::BuildYFace(turned, CubeSide::Top, CellFace(0), BlockPosition::zero,
                           BlockDirection::Right);
    EXPECT_EQ(turned.vertices, plain.vertices);
    EXPECT_EQ(turned.normals, plain.normals);
    EXPECT_EQ(turned.indices[0], plain.indices[0]);
    // Each corner takes the coordinate that the corner before it has in the unturned order: corner
    // 0 gets {0.5, 0.5}, which belongs to corner 3 in the front face test.
    EXPECT_EQ(turned.texCoords,
              (MeshStream<Vector2>{{0.5f, 0.5f}, {0.25f, 0.5f}, {0.25f, 0.75f}, {0.5f, 0.75f}}));
    EXPECT_EQ(turned.topology[0].type, BlockTopologyType::TopFace);
}

}  // namespace
}  // namespace voxisle

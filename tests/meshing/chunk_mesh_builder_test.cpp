/*
 * Checks the buffers that faces are collected in and their conversion to a mesh. Faces are added
 * through the box builder, then ToMesh turns each index list in use into a sub-mesh, and
 * GetMaterials picks the matching materials in the same order. Clear has to come between two
 * builds, and a mesh from the first can be passed back in to be refilled.
 */
#include "meshing/chunk_mesh_builder.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "meshing/box_builder.h"

namespace voxisle {
namespace {

void AddFace(ChunkMeshBuilder& builder, int materialID) {
    BoxBuilder::BuildFace(builder, CubeSide::Front, engine::Rect{0, 0, 1, 1}, materialID,
                          BlockPosition::zero);
}

TEST(ChunkMeshBuilderTest, StartsEmptyWithRoomForABigChunk) {
    ChunkMeshBuilder builder;
    EXPECT_EQ(builder.chunk, nullptr);
    EXPECT_TRUE(builder.vertices.empty());
    EXPECT_GE(builder.vertices.capacity(), 30000u);
    EXPECT_GE(builder.normals.capacity(), 30000u);
    EXPECT_GE(builder.texCoords.capacity(), 30000u);
    EXPECT_GE(builder.topology.capacity(), 30000u);
    // One index list per material id, present from the start, so a face can append by id without
    // growing the array.
    EXPECT_EQ(builder.indices.size(), 30u);
}

TEST(ChunkMeshBuilderTest, ClearEmptiesEveryListAndKeepsItsCapacity) {
    ChunkMeshBuilder builder;
    // 40,000 vertices, more than the 30,000 that are guaranteed at the start, so Clear must also
    // keep memory gained by growth.
    for (int i = 0; i < 10000; ++i) AddFace(builder, i % 3);
    const auto capacity = builder.vertices.capacity();
    builder.Clear();
    EXPECT_TRUE(builder.vertices.empty() && builder.normals.empty() && builder.texCoords.empty() &&
                builder.topology.empty());
    for (const auto& list : builder.indices) EXPECT_TRUE(list.empty());
    EXPECT_EQ(builder.vertices.capacity(), capacity);
}

TEST(ChunkMeshBuilderTest, ToMeshMakesOneSubMeshPerUsedMaterialInIdOrder) {
    ChunkMeshBuilder builder;
    // The higher id goes in first and gets vertices 0 to 3, so the sub-mesh order can't come from
    // the order of adding.
    AddFace(builder, 7);
    AddFace(builder, 2);
    std::unique_ptr<engine::Mesh> mesh = builder.ToMesh(nullptr);
    ASSERT_NE(mesh, nullptr);
    EXPECT_TRUE(mesh->IsDynamic());
    EXPECT_EQ(mesh->VertexCount(), 8);
    EXPECT_EQ(mesh->Normals().size(), 8u);
    EXPECT_EQ(mesh->UVs().size(), 8u);
    ASSERT_EQ(mesh->SubMeshCount(), 2);
    EXPECT_EQ(mesh->GetTriangles(0), (std::vector<int>{4, 5, 6, 4, 6, 7}));  // material 2
    EXPECT_EQ(mesh->GetTriangles(1), (std::vector<int>{0, 1, 2, 0, 2, 3}));  // material 7

    // Eight entries, as ids up to 7 are looked up. The table keeps its size afterwards, so the
    // pointers into it stay valid.
    std::vector<engine::Material> table(8);
    std::vector<engine::Material*> materials;
    for (auto& material : table) materials.push_back(&material);
    // The renderer's materials pair with sub-meshes by position, so both lists must skip unused
    // ids alike.
    EXPECT_EQ(builder.GetMaterials(materials),
              (std::vector<engine::Material*>{materials[2], materials[7]}));
}

TEST(ChunkMeshBuilderTest, ToMeshRefillsTheMeshItIsGiven) {
    ChunkMeshBuilder builder;
    AddFace(builder, 0);
    AddFace(builder, 1);
    auto mesh = builder.ToMesh(nullptr);
    // Remembers the mesh's address, as ownership moves into ToMesh and back out again.
    engine::Mesh* first = mesh.get();
    builder.Clear();
    AddFace(builder, 4);
    mesh = builder.ToMesh(std::move(mesh));
    EXPECT_EQ(mesh.get(), first);
    // The refill replaces the old 8 vertices and 2 sub-meshes instead of adding to them.
    EXPECT_EQ(mesh->VertexCount(), 4);
    EXPECT_EQ(mesh->SubMeshCount(), 1);
}

TEST(ChunkMeshBuilderTest, FacesWithoutMaterialAreGeometryWithoutTriangles) {
    ChunkMeshBuilder builder;
    AddFace(builder, -1);
    EXPECT_EQ(builder.vertices.size(), 4u);
    auto mesh = builder.ToMesh(nullptr);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->VertexCount(), 4);
    EXPECT_EQ(mesh->SubMeshCount(), 0);
    // With no index list in use no id is looked up, so even an empty table will do.
    EXPECT_TRUE(builder.GetMaterials({}).empty());
}

TEST(ChunkMeshBuilderTest, AnEmptyBuildGivesNoMeshAndDropsTheOldOne) {
    ChunkMeshBuilder builder;
    EXPECT_EQ(builder.ToMesh(nullptr), nullptr);
    // A mesh handed in is not returned empty: the caller ends up with null and must be ready for
    // it.
    EXPECT_EQ(builder.ToMesh(std::make_unique<engine::Mesh>()), nullptr);
}

}  // namespace
}  // namespace voxisle

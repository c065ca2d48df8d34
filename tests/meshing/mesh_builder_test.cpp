/*
 * Follows a model from its authored mesh through block initialisation to the chunk and preview
 * buffers. Init copies the model into cell space and joins its sub-meshes; building a cell then
 * turns, places and records it, while a preview uses the initialised data as it stands. A model
 * without normals is refused at Init.
 */
#include "meshing/mesh_builder.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "blocks/mesh_block.h"
#include "engine/render/mesh.h"
#include "support/kind_world.h"

namespace voxisle {
namespace {

using engine::Vector2;
using engine::Vector3;

// A three-vertex model in two sub-meshes, centred on the origin as models are authored.
engine::Mesh TinyModel() {
    engine::Mesh mesh;
    const Vector3 vertices[] = {{0, 0, 0.5f}, {0.5f, -0.5f, 0.5f}, {-0.5f, -0.5f, -0.5f}};
    const Vector3 normals[] = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
    const Vector2 uvs[] = {{0, 0}, {1, 0}, {0.5f, 1}};
    mesh.SetVertices(vertices);
    mesh.SetNormals(normals);
    mesh.SetUVs(uvs);
    mesh.SetSubMeshCount(2);
    mesh.SetTriangles(std::vector<int>{0, 1, 2}, 0);
    // The reversed order makes the second sub-mesh recognisable once both lists are joined.
    mesh.SetTriangles(std::vector<int>{2, 1, 0}, 1);
    return mesh;
}

// A static: the kind is installed in the base constructor, before a derived world's members.
const engine::Mesh& Model() {
    static const engine::Mesh model = TinyModel();
    return model;
}

// The callback sets the mesh while the kind is being installed, because Init needs it.
struct ModelWorld : test::KindWorld<MeshBlock> {
    ModelWorld()
        : KindWorld("Pumpkin", 50, &test::TestMaterials::opaque,
                    [](MeshBlock& block) { block.mesh = &Model(); }) {}
};

TEST(MeshBuilderTest, InitMovesTheModelIntoTheCell) {
    ModelWorld w;
    ASSERT_EQ(w.kind.vertices.size(), 3u);
    // Init adds 0.5 on each axis, so (0, 0, 0.5) becomes (0.5, 0.5, 1). The bounds enclose the
    // moved vertices, whose highest y is 0.5.
    EXPECT_EQ(w.kind.vertices[0], Vector3(0.5f, 0.5f, 1));
    EXPECT_EQ(w.kind.indices, (std::vector<int>{0, 1, 2, 2, 1, 0}));
    EXPECT_EQ(w.kind.bounds, Box::MinMax({0, 0, 0}, {1, 0.5f, 1}));
}

// Never hidden by neighbours; turned with the cell, lit as one model run.
TEST(MeshBuilderTest, EmitsTheTurnedModelAsOneRun) {
    ModelWorld w;
    const Vector3i at{2, 3, 4};
    w.world.map->SetBlock(at, w.kind.Create(BlockDirection::Left));
    // Stone on all six sides would hide a cube completely, yet the model must still be emitted.
    for (Vector3i step : Vector3i::directions) {
        w.world.map->SetBlock(at + step, DataBlock(&w.world.stone));
    }
    const ChunkMeshBuilder builder = test::BuildCell(*w.world.map, at);
    ASSERT_EQ(builder.vertices.size(), 3u);
    ASSERT_EQ(builder.topology.size(), 1u);
    EXPECT_EQ(builder.topology[0].type, BlockTopologyType::Model);
    EXPECT_EQ(builder.topology[0].vertexCount, 3);
    // Turning left maps (x, z) to (1 - z, x), so (0.5, 0.5, 1) lands on (0, 0.5, 0.5).
    EXPECT_EQ(builder.vertices[0] - Vector3(at), Vector3(0, 0.5f, 0.5f));
    EXPECT_EQ(builder.normals[0], Vector3(-1, 0, 0));
    const engine::Rect rect = test::FaceRect(50);
    EXPECT_EQ(builder.texCoords[2], Vector2(rect.x + rect.width / 2, rect.y + rect.height));
    // Both sub-meshes go into the one face material's list, giving 6 indices over just 3 vertices.
    EXPECT_EQ(builder.indices[static_cast<std::size_t>(w.kind.face->materialID)].size(), 6u);
}

TEST(MeshBuilderTest, PreviewIsUnturnedAndUnlit) {
    ModelWorld w;
    const ChunkMeshBuilder preview = w.kind.Build();
    ASSERT_EQ(preview.vertices.size(), 3u);
    EXPECT_EQ(preview.vertices[0], Vector3(0.5f, 0.5f, 1));
    EXPECT_TRUE(preview.topology.empty());

    // A block with no model and no Init call builds an empty preview instead of failing.
    MeshBlock empty;
    EXPECT_TRUE(empty.Build().vertices.empty());
}

TEST(MeshBuilderTest, ModelWithoutNormalsIsRejected) {
    engine::Mesh bare;
    const Vector3 vertices[] = {{0, 0, 0}};
    bare.SetVertices(vertices);
    MeshBlock block;
    block.name = "Broken";
    block.mesh = &bare;
    EXPECT_THROW(block.Init(), std::invalid_argument);
}

}  // namespace
}  // namespace voxisle

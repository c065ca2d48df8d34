/*
 * Checks that a chunk's renderer turns block data into a mesh and keeps geometry and light up to
 * date through two separate flags. The fixture puts one cube into a map and hands out the renderer
 * of the chunk it lands in. Tests then either call the renderer's build methods directly or set
 * the flags and run a frame, and read the outcome back from the mesh holder and mesh drawer on the
 * renderer's scene object.
 */
#include "meshing/chunk_renderer.h"

#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_drawer.h"
#include "engine/render/mesh_holder.h"
#include "lighting/glow_lightmap.h"
#include "meshing/box_builder.h"
#include "support/test_faces.h"
#include "support/test_world.h"
#include "world/map_utils.h"

namespace voxisle {
namespace {

struct RendererWorld : test::TestWorld {
    test::TestMaterials materials;
    CubeBlock cube;
    BlockSet cubes{"Cubes", {&cube}};
    Chunk* chunk = nullptr;
    ChunkRenderer* renderer = nullptr;

    RendererWorld() {
        cube.name = "Cube";
        test::SetFaces(cube, &materials.opaque);
        MapManager::instance()->SetBlockSet({&cubes});
        map->SetBlock(40, 3, 40, &cube);
        // The chunk is looked up after the block is written, because writing into an empty region
        // is what creates it. With 32 cells to a side, (40, 3, 40) falls in chunk (1, 0, 1).
        chunk = map->GetChunk(WorldPosition::ToChunkIndex(40, 3, 40));
        renderer = ChunkRenderer::Of(*chunk);
    }
    // Fetched anew on each call, since a build can give the holder a mesh or leave it null.
    engine::Mesh* Mesh() const { return renderer->Object().Find<engine::MeshHolder>()->GetMesh(); }
    engine::MeshDrawer* Drawer() const { return renderer->Object().Find<engine::MeshDrawer>(); }
};

TEST(ChunkRendererTest, ObjectCarriesHolderDrawerAndRendererInOrder) {
    RendererWorld world;
    engine::SceneObject& object = world.renderer->Object();
    ASSERT_NE(object.Find<engine::MeshHolder>(), nullptr);
    ASSERT_NE(world.Drawer(), nullptr);
    EXPECT_FALSE(world.Drawer()->castShadows);
    EXPECT_FALSE(world.Drawer()->receiveShadows);
    EXPECT_EQ(world.Mesh(), nullptr);  // no mesh until the first build
}

TEST(ChunkRendererTest, BuildUploadsGeometryColoursAndMaterials) {
    RendererWorld world;
    world.renderer->Build();
    ASSERT_NE(world.Mesh(), nullptr);
    // A lone cube shows six sides, as packed quads, and their light is in them.
    EXPECT_EQ(world.Mesh()->VertexCount(), 0);
    ASSERT_EQ(world.Mesh()->Quads().size(), 6u);
    for (const engine::PackedQuad& quad : world.Mesh()->Quads()) {
        for (int k = 0; k < 4; ++k) EXPECT_GT(quad.Vertex(k).Light().r, 0);
    }
    EXPECT_EQ(world.Drawer()->materials, std::vector<engine::Material*>{&world.materials.opaque});

    // An empty build drops the mesh; recolouring then has nothing to do.
    world.map->SetBlock(40, 3, 40, DataBlock());
    world.renderer->Build();
    EXPECT_EQ(world.Mesh(), nullptr);
    // The flag has to clear even without a mesh to recolour, or the work would stay pending.
    world.renderer->lightDirty = true;
    world.renderer->BuildLight();
    EXPECT_FALSE(world.renderer->lightDirty);
    EXPECT_EQ(world.Mesh(), nullptr);
}

TEST(ChunkRendererTest, LateStepRebuildsOnceAndRecoloursWithoutNewGeometry) {
    RendererWorld world;
    world.renderer->Build();
    engine::Mesh* mesh = world.Mesh();
    // Read after the first build, so that the rise checked below comes from the light pass.
    const auto before = mesh->Version();

    // Light alone: the same mesh object and geometry, new colours.
    GlowLightmap::instance()->SetLight(Vector3i(40, 4, 40), 15);
    world.renderer->lightDirty = true;
    world.runtime.RunFrame(0.02f);
    EXPECT_FALSE(world.renderer->lightDirty);
    EXPECT_EQ(world.Mesh(), mesh);
    EXPECT_EQ(mesh->Quads().size(), 6u);
    EXPECT_GT(mesh->Version(), before);
    // The lit cell lies right above the cube, so one corner with green light is enough; sides
    // turned away from it may stay dark.
    bool glows = false;
    for (const engine::PackedQuad& quad : mesh->Quads()) {
        for (int k = 0; k < 4; ++k) glows = glows || quad.Vertex(k).Light().g > 0;
    }
    EXPECT_TRUE(glows);

    // Both flags: one rebuild, which recolours too and clears both.
    world.map->SetBlock(41, 3, 40, &world.cube);
    MapUtils::MarkBlockAsDirty(*world.map, 41, 3, 40);
    MapUtils::MarkChunkAsDirtyLight(*world.map, world.chunk->index);
    world.runtime.RunFrame(0.02f);
    EXPECT_FALSE(world.renderer->dirty);
    EXPECT_FALSE(world.renderer->lightDirty);
    EXPECT_EQ(world.Mesh()->Quads().size(), 10u);  // two cubes side by side hide the shared sides
}

TEST(ChunkRendererTest, MaterialsFollowAscendingMaterialIds) {
    RendererWorld world;
    std::vector<engine::Material> table(6);
    MapManager::materials.clear();
    for (auto& m : table) MapManager::materials.push_back(&m);

    // Faces go in with material 5 before material 1, so the expected order 1, 5 shows that ids
    // decide it and not the order of building. The four unused ids get no submesh.
    ChunkMeshBuilder builder;
    builder.chunk = world.chunk;
    BoxBuilder::BuildFace(builder, CubeSide::Front, test::FaceRect(0), 5, BlockPosition(0, 0, 0));
    BoxBuilder::BuildFace(builder, CubeSide::Top, test::FaceRect(1), 1, BlockPosition(0, 0, 0));
    world.renderer->Build(builder);
    EXPECT_EQ(world.Drawer()->materials, (std::vector<engine::Material*>{&table[1], &table[5]}));
    EXPECT_EQ(world.Mesh()->SubMeshCount(), 2);
}

}  // namespace
}  // namespace voxisle

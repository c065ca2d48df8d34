// The shipped Leaf as the world treats it: see-through but cut out rather than blended, so the
// sides between leaves and towards leaves are drawn, sunlight falls through a canopy, and grass
// under leaves stays grass.

#include <gtest/gtest.h>

#include <cstddef>

#include "edit/block_edit.h"
#include "edit/map_setup.h"
#include "engine/render/material.h"
#include "lighting/sun_lightmap.h"
#include "meshing/chunk_builder.h"
#include "support/shipped_kinds.h"
#include "support/test_world.h"
#include "world/face.h"
#include "world/map_manager.h"

namespace voxisle {
namespace {

// Inside chunk (1, 0, 1), away from the world's floor and the chunk's borders.
constexpr Vector3i AT{40, 10, 40};

class ShippedLeafTest : public testing::Test {
protected:
    test::TestWorld world;
    Block* leaf = nullptr;
    Block* rock = nullptr;
    Block* grass = nullptr;
    Block* dirt = nullptr;

    void SetUp() override {
        test::InstallShippedKinds();
        leaf = MapManager::FindBlock("Leaf");
        rock = MapManager::FindBlock("Rock");
        grass = MapManager::FindBlock("Grass");
        dirt = MapManager::FindBlock("Dirt");
        ASSERT_NE(leaf, nullptr);
        ASSERT_NE(rock, nullptr);
        ASSERT_NE(grass, nullptr);
        ASSERT_NE(dirt, nullptr);
    }

    // The cube sides the chunk holding AT draws for the cell at `cell` (its face records).
    int FacesOf(Vector3i cell) {
        ChunkMeshBuilder builder;
        ChunkBuilder::BuildChunk(builder, *world.map->GetChunk(1, 0, 1));
        int faces = 0;
        for (const BlockTopology& record : builder.topology) {
            const Vector3i at{record.pos.x + 32, record.pos.y, record.pos.z + 32};
            if (at == cell && record.type != BlockTopologyType::Vertex) ++faces;
        }
        return faces;
    }
};

TEST_F(ShippedLeafTest, IsSeeThroughAndCutOutNotBlended) {
    EXPECT_TRUE(DataBlock(leaf).IsAlpha());
    std::size_t faces = 0;
    for (const Face* face : Face::GetFaceList(*leaf)) {
        ASSERT_NE(face->material, nullptr);
        const engine::ShaderMode mode = face->material->Mode();
        EXPECT_TRUE(mode.alphaTested);
        EXPECT_FALSE(mode.blended);  // no order among leaves to get wrong
        ++faces;
    }
    EXPECT_EQ(faces, 6u);
}

TEST_F(ShippedLeafTest, SidesBetweenLeavesAndTowardsLeavesAreDrawn) {
    // A row: rock, leaf, leaf along +x; every side facing a leaf shows.
    world.map->SetBlock(AT, rock);
    world.map->SetBlock(AT + Vector3i{1, 0, 0}, leaf);
    world.map->SetBlock(AT + Vector3i{2, 0, 0}, leaf);
    EXPECT_EQ(FacesOf(AT), 6);                      // its +x side faces the leaf
    EXPECT_EQ(FacesOf(AT + Vector3i{1, 0, 0}), 5);  // all but the side on the rock
    EXPECT_EQ(FacesOf(AT + Vector3i{2, 0, 0}), 6);  // the side on the other leaf too

    // A leaf walled in by leaves keeps every side: the holes in them show what lies within.
    for (Vector3i d : Vector3i::directions) world.map->SetBlock(AT + Vector3i{0, 5, 0} + d, leaf);
    world.map->SetBlock(AT + Vector3i{0, 5, 0}, leaf);
    EXPECT_EQ(FacesOf(AT + Vector3i{0, 5, 0}), 6);
}

TEST_F(ShippedLeafTest, SunlightFallsThroughACanopyOntoTheGround) {
    // Ground at y = 10 in a 9 x 9 patch, under a canopy three leaves thick at y 14 ... 16.
    for (int x = -4; x <= 4; ++x) {
        for (int z = -4; z <= 4; ++z) {
            world.map->SetBlock(AT + Vector3i{x, 0, z}, dirt);
            for (int y = 4; y <= 6; ++y) world.map->SetBlock(AT + Vector3i{x, y, z}, leaf);
        }
    }
    MapSetup::ComputeLight();
    EXPECT_EQ(SunLightmap::instance()->GetLight(AT + Vector3i{0, 1, 0}), 15);
    EXPECT_EQ(SunLightmap::instance()->GetLight(AT + Vector3i{0, 5, 0}), 15);  // in the canopy
}

TEST_F(ShippedLeafTest, GrassStaysGrassUnderALeafAndTurnsToDirtUnderRock) {
    test::CreateChunksAround(*world.map, AT);
    MapSetup::ComputeLight();
    world.map->SetBlock(AT, grass);
    world.map->SetBlock(AT + Vector3i{2, 0, 0}, grass);
    BlockEdit::SetBlockAndRebuild(AT + Vector3i{0, 1, 0}, DataBlock(leaf));
    BlockEdit::SetBlockAndRebuild(AT + Vector3i{2, 1, 0}, DataBlock(rock));
    EXPECT_EQ(world.map->GetBlock(AT).GetBlock(), grass);
    EXPECT_EQ(world.map->GetBlock(AT + Vector3i{2, 0, 0}).GetBlock(), dirt);
}

}  // namespace
}  // namespace voxisle

#include "generation/flat_map_generator.h"

#include <gtest/gtest.h>

#include "edit/map_setup.h"
#include "engine/core/log.h"
#include "generation/generator_objects.h"
#include "support/shipped_kinds.h"
#include "support/test_light.h"
#include "support/test_world.h"
#include "world/map_manager.h"

namespace voxisle {
namespace {

struct FlatWorld {
    test::TestWorld world;
    FlatMapGenerator* flat;
    FlatWorld() {
        test::InstallShippedKinds();
        flat = engine::SceneObject::Create("Flat")->Attach<FlatMapGenerator>();
        flat->Prepare();
    }
};

// Dirt exactly where the chunk's cave noise is above 0.3 and the world y below 50.
TEST(FlatMapGeneratorTest, ChunksAreDirtWhereTheCaveNoiseIsHigh) {
    FlatWorld w;
    for (int cy : {0, 1}) {
        w.flat->GenerateTerrain(*w.world.map, 2, cy, 3);
        const Chunk& chunk = *w.world.map->GetChunk(2, cy, 3);
        int dirt = 0;
        for (int i = 0; i < Chunk::ARRAY_SIZE; ++i) {
            const bool expected = (i & 31) + 32 * cy < 50 && w.flat->caveNoise->Get01(i) > 0.3f;
            ASSERT_EQ(chunk.GetBlock(i).GetBlock() == w.flat->dirt, expected) << i;
            ASSERT_TRUE(expected || chunk.GetBlock(i).IsEmpty());
            dirt += expected;
        }
        EXPECT_GT(dirt, 0) << cy;
    }
    EXPECT_EQ(w.flat->caveNoise->noise.offset.x, 64.0f * 0.05f);
}

// The flat map asks for sky light 6 where the island is content with 5.
TEST(FlatMapGeneratorTest, DirtTurnsToGrassFromSkyLightSix) {
    for (auto [light, grass] : {std::pair{5, false}, {6, true}}) {
        FlatWorld w;
        const Vector3i cell{40, 31, 40};  // the cell above lies in the next chunk up
        w.world.map->SetBlock(cell, w.flat->dirt);
        MapSetup::ComputeLight();
        test::DarkenSky({40, 0, 40}, {40, 0, 40});
        test::SetSkyLight(cell + Vector3i::up, light);
        w.flat->GeneratePlants(*w.world.map);
        EXPECT_EQ(w.world.map->GetBlock(cell).GetBlock(), grass ? w.flat->grass : w.flat->dirt)
            << light;
    }
}

TEST(FlatMapGeneratorTest, RunsWhenItStartsAndLogsItsTime) {
    test::TestWorld world;
    test::InstallShippedKinds();
    engine::Log::Capture capture;
    auto* flat = GeneratorObjects::CreateFlat()->Find<FlatMapGenerator>();
    flat->sizeX = flat->sizeZ = 64;  // a smaller map than the shipped one, to keep the test quick
    world.runtime.RunFrame(0.02f);
    EXPECT_TRUE(capture.Contains("Generation Time: "));
    int grass = 0;
    for (int z = 0; z < 64; ++z) {
        for (int x = 0; x < 64; ++x)
            grass += world.map->GetBlock(x, 49, z).GetBlock() == flat->grass;
    }
    EXPECT_GT(grass, 64 * 64 / 4);
    // The ground ends at 64 / 32 chunk columns a side; only a tree at the edge may lean over.
    for (int z = 0; z < 96; ++z) {
        for (int x = 0; x < 96; ++x) {
            if (x < 64 && z < 64) continue;
            for (int y = 0; y < 64; ++y) {
                const Block* kind = world.map->GetBlock(x, y, z).GetBlock();
                ASSERT_TRUE(kind != flat->dirt && kind != flat->grass) << x << " " << y << " " << z;
            }
        }
    }
}

}  // namespace
}  // namespace voxisle

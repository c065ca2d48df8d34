// The whole-map pass must light a generated island exactly as it always has: a digest of every
// column's ray and of every cell's sky, indirect sky and glow level over the island's chunks,
// recorded from the pass before it was reorganised.

#include <gtest/gtest.h>

#include <cstdint>

#include "edit/map_setup.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "generation/generation_seed.h"
#include "generation/generator_world.h"
#include "lighting/direct_sun_lightmap.h"
#include "lighting/glow_lightmap.h"
#include "lighting/sun_lightmap.h"
#include "world/chunk_grid.h"
#include "world/world_position.h"

namespace voxisle {
namespace {

constexpr std::uint32_t SEED = 20261223;

struct Digest {
    std::uint64_t value = 1469598103934665603ull;  // FNV-1a
    void Add(int v) { value = (value ^ static_cast<std::uint64_t>(v)) * 1099511628211ull; }
};

TEST(WholeMapLightTest, LightsAGeneratedIslandCellForCellAsBefore) {
    engine::Log::SetQuiet(true);
    test::GeneratorWorld w;
    w.SetArea(160);
    GenerationSeed::Seed(SEED);
    engine::Random::InitState(SEED);
    w.island->Generate(w.map());
    // Lamps in the air, in trees and under the sea, on a grid across chunk borders.
    const Block* lamp = test::GeneratorWorld::Kind("Lamp");
    ASSERT_NE(lamp, nullptr);
    for (int x = 5; x < 160; x += 19) {
        for (int z = 7; z < 160; z += 23) w.map().SetBlock(x, 20 + (x + z) % 30, z, lamp);
    }
    DirectSunLightmap& direct = *DirectSunLightmap::instance();
    SunLightmap& sun = *SunLightmap::instance();
    GlowLightmap& glow = *GlowLightmap::instance();
    direct.Reset();
    sun.Reset();
    glow.Reset();
    MapSetup::ComputeLight();

    Digest rays, cells;
    for (int x = 0; x < Map::X_SIZE; ++x) {
        for (int z = 0; z < Map::Z_SIZE; ++z) {
            rays.Add(direct.GetRay(x, z).ray);
            rays.Add(direct.GetRay(x, z).rayInFluid);
        }
    }
    int litChunks = 0;
    for (int c = 0; c < ChunkGrid::ARRAY_SIZE; ++c) {
        if (w.map().GetChunk(c) == nullptr) continue;
        ++litChunks;
        for (int b = 0; b < Chunk::ARRAY_SIZE; ++b) {
            const Vector3i p = WorldPosition::ToWorldPosition(ChunkIndex::ToPosition(c),
                                                              BlockIndex::ToPosition(b));
            cells.Add(sun.GetLight(p));
            cells.Add(sun.GetIndirectLight(p));
            cells.Add(glow.GetLight(p));
        }
    }
    EXPECT_GT(litChunks, 0);
    EXPECT_EQ(rays.value, 3685557626524115968u);
    EXPECT_EQ(cells.value, 18138599496280919351u);
}

}  // namespace
}  // namespace voxisle

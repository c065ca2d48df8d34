#include "generation/generation_seed.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/random.h"
#include "generation/fast_perlin_noise_2d.h"
#include "generation/perlin_noise_3d.h"
#include "generator_world.h"
#include "world/map_utils.h"

namespace voxisle {
namespace {

// Every cell of a small island (the rim brings it to sea within the area), generated step by
// step with `between` run before each step, as a screen's frames run between them.
using Between = std::function<void(test::GeneratorWorld&, int step)>;
std::vector<DataBlock> IslandCells(std::uint32_t seed, const Between& between = {}) {
    test::GeneratorWorld w;
    GenerationSeed::Seed(seed);
    w.SetArea(48);
    for (int step = 0; step < IslandGenerator::STEP_COUNT; ++step) {
        if (between) between(w, step);
        w.island->GenerateStep(w.map(), step);
    }
    std::vector<DataBlock> cells;
    for (int z = 0; z < 48; ++z) {
        for (int x = 0; x < 48; ++x) {
            for (int y = 0; y < 96; ++y) cells.push_back(w.map().GetBlock(x, y, z));
        }
    }
    return cells;
}

TEST(GenerationSeedTest, TheSameSeedGivesTheSameWorld) {
    const std::vector<DataBlock> first = IslandCells(1234);
    EXPECT_EQ(IslandCells(1234), first);
    EXPECT_NE(IslandCells(1235), first);
}

// The engine's generator serves others too (the menu's animation draws every frame): their draws
// must not reach the world.
TEST(GenerationSeedTest, OtherDrawsLeaveTheWorldOfASeedAsItIs) {
    const auto draw = [](int count) {
        for (int i = 0; i < count; ++i) engine::Random::InsideUnitSphere();
    };
    const struct {
        const char* what;
        Between between;
    } cases[] = {
        {"the menu drew before the first step",
         [&](test::GeneratorWorld&, int step) { draw(step == 0 ? 1000 : 0); }},
        {"frames drew between the steps",
         [&](test::GeneratorWorld&, int step) { draw(step == 0 ? 0 : 37); }},
        {"an island of the same seed was generated before",
         [](test::GeneratorWorld& w, int step) {
             if (step == 0) w.island->Generate(w.map());
         }},
    };
    const std::vector<DataBlock> first = IslandCells(1234);
    for (const auto& c : cases) EXPECT_EQ(IslandCells(1234, c.between), first) << c.what;
}

// A sample of both noises' tables, as their values show them.
std::vector<float> NoiseSample() {
    std::vector<float> sample;
    for (int i = 0; i < 16; ++i) {
        sample.push_back(static_cast<float>(FastPerlinNoise2D::Random(i, 3 * i)));
        sample.push_back(PerlinNoise3D::ComputeNoise(0.5f + static_cast<float>(i), 0.25f, 0.75f));
    }
    return sample;
}

TEST(GenerationSeedTest, SeedRefillsBothNoiseTables) {
    GenerationSeed::Seed(7);
    const std::vector<float> seven = NoiseSample();
    GenerationSeed::Seed(8);
    const std::vector<float> eight = NoiseSample();
    GenerationSeed::Seed(7);
    EXPECT_EQ(NoiseSample(), seven);
    for (std::size_t i = 0; i < 2; ++i) {  // the 2D entry, then the 3D one
        bool differs = false;
        for (std::size_t k = i; k < seven.size(); k += 2) differs |= seven[k] != eight[k];
        EXPECT_TRUE(differs) << (i == 0 ? "2D" : "3D");
    }
}

}  // namespace
}  // namespace voxisle

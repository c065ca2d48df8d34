/*
 * Tests the curve that shapes the terrain and the heights read through it. SetCurve turns a curve
 * into a table of heights held within 0 ... 1, and GetNoise uses a noise value scaled to 1023 as
 * the index into that table. SetArea and SetRim then lower heights towards the area's edge.
 * GetNoiseBlock must give the same whole numbers as GetNoise does column by column, so the last
 * test compares the two with exact equality.
 */
#include "generation/terrain_generator.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"

namespace voxisle {
namespace {

// The keys are handed over out of order, so this also holds the curve to sorting them by time.
// Outside the keys the end values go on: -1 gives 0 and 2 gives 1.
TEST(TerrainCurveTest, PassesThroughItsKeysAndHoldsItsEnds) {
    const TerrainCurve curve =
        TerrainCurve::Smooth({{0.6f, 0.8f}, {0.0f, 0.0f}, {0.4f, 0.5f}, {1.0f, 1.0f}});
    struct Case {
        float t, value;
    };
    for (const Case& c : {Case{-1.0f, 0.0f}, Case{0.0f, 0.0f}, Case{0.4f, 0.5f}, Case{0.6f, 0.8f},
                          Case{1.0f, 1.0f}, Case{2.0f, 1.0f}}) {
        EXPECT_NEAR(curve.Evaluate(c.t), c.value, 1e-6f) << c.t;
    }
    // Halfway between the keys at 0.4 and 0.6 the curve must lie strictly between their values,
    // 0.5 and 0.8, so it neither steps nor overshoots there.
    EXPECT_GT(curve.Evaluate(0.5f), 0.5f);
    EXPECT_LT(curve.Evaluate(0.5f), 0.8f);
    // Two keys at the same time leave no single value for it, and an empty list leaves nothing to
    // evaluate; both are refused on construction.
    EXPECT_THROW(TerrainCurve({{0.5f, 0.0f}, {0.5f, 1.0f}}), std::invalid_argument);
    EXPECT_THROW(TerrainCurve(std::vector<TerrainCurve::Key>{}), std::invalid_argument);
}

TEST(TerrainGeneratorTest, HeightsComeFromTheClampedCurveTable) {
    engine::Runtime runtime;
    auto* terrain = engine::SceneObject::Create("Terrain")->Attach<TerrainGenerator>();
    terrain->SetCurve(TerrainCurve({{0.0f, -0.5f, 3.0f}, {1.0f, 1.5f, 3.0f}}));  // overshoots
    // The curve starts at -0.5 and ends at 1.5, yet the table holds 0 and 1 there: clamping
    // happens when the table is filled.
    EXPECT_EQ(terrain->curveTable[0], 0.0f);
    EXPECT_EQ(terrain->curveTable[1023], 1.0f);
    for (int i = 0; i < 50; ++i) {
        const auto x = static_cast<float>(7 * i), z = static_cast<float>(3 * i);
        const float h = terrain->GetNoise(x, z);
        EXPECT_EQ(h, terrain->curveTable[terrain->noise.Noise01(x, z, 1023)]);
        // The whole-number form truncates rather than rounds: a height of 0.73 with 50 levels is
        // 36.5 and gives 36.
        EXPECT_EQ(terrain->GetNoise(x, z, 50), static_cast<int>(50.0f * h));
    }
}

// Inside the rim's start the noise rules; towards the area's rim heights sink to 0.
TEST(TerrainGeneratorTest, TheRimSinksTheLandTowardsTheAreasEdge) {
    engine::Runtime runtime;
    auto* terrain = engine::SceneObject::Create("Terrain")->Attach<TerrainGenerator>();
    terrain->SetCurve(TerrainCurve({{0.0f, 1.0f}, {1.0f, 1.0f}}));  // flat land everywhere
    terrain->SetArea(200, 100);
    terrain->SetRim(0.5f);
    // The centre is (100, 50), and a rim of 0.5 starts halfway out on each axis: x = 150 is 50 of
    // 100 and z = 75 is 25 of 50, so both still have full height.
    struct Case {
        float x, z, height;
    };
    for (const Case& c : {Case{100, 50, 1.0f}, Case{150, 50, 1.0f}, Case{100, 75, 1.0f},
                          Case{200, 50, 0.0f}, Case{100, 0, 0.0f}, Case{0, 0, 0.0f}}) {
        EXPECT_NEAR(terrain->GetNoise(c.x, c.z), c.height, 1e-6f) << c.x << " " << c.z;
    }
    // x = 175 is 0.75 of the way out, midway between 0.5 and 1, and so keeps half the height.
    const float between = terrain->GetNoise(175, 50);  // halfway from the start to the rim
    EXPECT_NEAR(between, 0.5f, 1e-6f);
    // A rim of 1 leaves no band to sink in, so even the corner keeps its full height.
    terrain->SetRim(1.0f);
    EXPECT_EQ(terrain->GetNoise(0, 0), 1.0f);
}

// A block sampled at once is the columns sampled one by one, for noises whose offsets put the
// block across lattice cells and below zero, with a rim, at sizes up to the largest, and with
// more lattice lines in an octave than the block tables (scale 0.9: 24 rows cross 87 at the
// third octave).
TEST(TerrainGeneratorTest, ABlockOfHeightsIsItsColumnsOneByOne) {
    engine::Runtime runtime;
    auto* terrain = engine::SceneObject::Create("Terrain")->Attach<TerrainGenerator>();
    terrain->SetCurve(TerrainCurve::Smooth({{0.0f, 0.0f}, {0.4f, 0.1f}, {1.0f, 1.0f}}));
    terrain->SetArea(300, 300);
    terrain->SetRim(0.6f);
    struct Case {
        float scale;
        engine::Vector2 offset;
        int octaves, x0, z0, columns, rows;
    };
    const Case cases[] = {
        {0.05f, {0.0f, 0.0f}, 5, 0, 0, 32, 32},       {0.05f, {13.7f, -40.2f}, 5, 96, 211, 32, 7},
        {0.9f, {-3.3f, 2.1f}, 3, 250, 17, 19, 24},    {0.013f, {-700.0f, -900.0f}, 7, 5, 299, 1, 1},
        {0.05f, {0.25f, 0.5f}, 5, 1000, 1023, 24, 1}, {-0.07f, {3.0f, 1.5f}, 5, 40, 60, 32, 32},
        {0.05f, {0.0f, 0.0f}, 5, 64, 32, 1, 32},
    };
    for (const Case& c : cases) {
        terrain->noise = FastPerlinNoise2D(c.scale, c.octaves);
        terrain->noise.offset = c.offset;
        FastPerlinNoise2D::Block heights, noise;
        terrain->GetNoiseBlock(c.x0, c.z0, c.columns, c.rows, 50, heights);
        // The raw noise is compared too, because 50 height levels are too coarse to show a small
        // difference that 1023 steps reveal.
        terrain->noise.Noise01Block(c.x0, c.z0, c.columns, c.rows, 1023, noise);
        for (int j = 0; j < c.rows; ++j) {
            for (int i = 0; i < c.columns; ++i) {
                const auto x = static_cast<float>(c.x0 + i), z = static_cast<float>(c.z0 + j);
                // Blocks are indexed by row first, which is z, then by column, which is x.
                const auto row = static_cast<std::size_t>(j), column = static_cast<std::size_t>(i);
                ASSERT_EQ(heights[row][column], terrain->GetNoise(x, z, 50))
                    << c.scale << " column " << i << " row " << j;
                ASSERT_EQ(noise[row][column], terrain->noise.Noise01(x, z, 1023))
                    << c.scale << " column " << i << " row " << j;
            }
        }
    }
}

}  // namespace
}  // namespace voxisle

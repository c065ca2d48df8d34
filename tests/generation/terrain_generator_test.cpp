#include "generation/terrain_generator.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"

namespace voxisle {
namespace {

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
    EXPECT_GT(curve.Evaluate(0.5f), 0.5f);
    EXPECT_LT(curve.Evaluate(0.5f), 0.8f);
    EXPECT_THROW(TerrainCurve({{0.5f, 0.0f}, {0.5f, 1.0f}}), std::invalid_argument);
    EXPECT_THROW(TerrainCurve(std::vector<TerrainCurve::Key>{}), std::invalid_argument);
}

TEST(TerrainGeneratorTest, HeightsComeFromTheClampedCurveTable) {
    engine::Runtime runtime;
    auto* terrain = engine::SceneObject::Create("Terrain")->Attach<TerrainGenerator>();
    terrain->SetCurve(TerrainCurve({{0.0f, -0.5f, 3.0f}, {1.0f, 1.5f, 3.0f}}));  // overshoots
    EXPECT_EQ(terrain->curveTable[0], 0.0f);
    EXPECT_EQ(terrain->curveTable[1023], 1.0f);
    for (int i = 0; i < 50; ++i) {
        const auto x = static_cast<float>(7 * i), z = static_cast<float>(3 * i);
        const float h = terrain->GetNoise(x, z);
        EXPECT_EQ(h, terrain->curveTable[terrain->noise.Noise01(x, z, 1023)]);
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
    struct Case {
        float x, z, height;
    };
    for (const Case& c : {Case{100, 50, 1.0f}, Case{150, 50, 1.0f}, Case{100, 75, 1.0f},
                          Case{200, 50, 0.0f}, Case{100, 0, 0.0f}, Case{0, 0, 0.0f}}) {
        EXPECT_NEAR(terrain->GetNoise(c.x, c.z), c.height, 1e-6f) << c.x << " " << c.z;
    }
    const float between = terrain->GetNoise(175, 50);  // halfway from the start to the rim
    EXPECT_NEAR(between, 0.5f, 1e-6f);
    terrain->SetRim(1.0f);
    EXPECT_EQ(terrain->GetNoise(0, 0), 1.0f);
}

}  // namespace
}  // namespace voxisle

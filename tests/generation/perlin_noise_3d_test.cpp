/*
 * Checks that the gradient noise is zero at whole coordinates and lively between them, then that
 * an instance only rescales and shifts its input before calling the same static function.
 */
#include "generation/perlin_noise_3d.h"

#include <gtest/gtest.h>

namespace voxisle {
namespace {

TEST(PerlinNoise3DTest, VanishesAtLatticePointsOnly) {
    for (auto [x, y, z] : {std::tuple{0, 0, 0}, {1, 2, 3}, {-1, -5, 7}, {255, 256, -257}}) {
        EXPECT_EQ(PerlinNoise3D::ComputeNoise(static_cast<float>(x), static_cast<float>(y),
                                              static_cast<float>(z)),
                  0.0f);
    }
    // A point off the lattice may still happen to give zero, so a few of the 64 are allowed to.
    int nonZero = 0;
    for (int i = 0; i < 64; ++i) {
        const auto t = static_cast<float>(i);
        const float v = PerlinNoise3D::ComputeNoise(0.37f * t, 0.5f + 0.11f * t, -0.29f * t);
        EXPECT_LE(std::abs(v), 1.5f);
        nonZero += v != 0.0f;
    }
    EXPECT_GT(nonZero, 60);
}

TEST(PerlinNoise3DTest, NoiseAppliesScaleAndOffset) {
    PerlinNoise3D noise(0.05f);
    // The offset is added after scaling, so it counts in noise units, not in cells: x = 10 becomes
    // 0.5 + 1.5 = 2.
    noise.offset = {1.5f, -2.25f, 3.0f};
    EXPECT_EQ(noise.Noise(10.0f, 20.0f, 30.0f),
              PerlinNoise3D::ComputeNoise(0.05f * 10.0f + 1.5f, 0.05f * 20.0f - 2.25f,
                                          0.05f * 30.0f + 3.0f));
    EXPECT_EQ(noise.Noise01(10.0f, 20.0f, 30.0f), noise.Noise(10.0f, 20.0f, 30.0f) + 0.5f);
}

}  // namespace
}  // namespace voxisle

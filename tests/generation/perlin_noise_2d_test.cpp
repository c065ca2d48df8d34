/*
 * Checks the layers of the 2D noise from the bottom up: the integer hash, the smoothing over its
 * neighbours, the blend between whole coordinates, and the scaled values built on them.
 */
#include "generation/perlin_noise_2d.h"

#include <gtest/gtest.h>

namespace voxisle {
namespace {

TEST(PerlinNoise2DTest, HashAtTheOrigin) {
    // The hash is divided by 2^30 and taken from 1: 1 - 1.2818 = -0.2818.
    EXPECT_NEAR(PerlinNoise2D::Noise(0, 0), 1.0f - 1376312589.0f / 1073741824.0f, 1e-6f);
    EXPECT_NEAR(PerlinNoise2D::Noise(0, 0), -0.2818f, 1e-4f);
    for (auto [x, y] : {std::pair{1, 0}, {0, 1}, {-1, -1}, {123456, -654321}}) {
        const float v = PerlinNoise2D::Noise(x, y);
        EXPECT_GE(v, -1.0f);
        EXPECT_LE(v, 1.0f);
    }
}

TEST(PerlinNoise2DTest, SmoothingWeighsCentreSidesAndCorners) {
    auto n = [](int x, int y) { return PerlinNoise2D::Noise(x, y); };
    // The weights add up to 4/16 + 4/8 + 1/4 = 1, so smoothing cannot leave the range of the hash.
    const float expected = (n(2, 4) + n(4, 4) + n(2, 6) + n(4, 6)) / 16.0f +
                           (n(2, 5) + n(4, 5) + n(3, 4) + n(3, 6)) / 8.0f + n(3, 5) / 4.0f;
    EXPECT_NEAR(PerlinNoise2D::SmoothNoise(3, 5), expected, 1e-6f);
    EXPECT_EQ(PerlinNoise2D::InterpolatedNoise(3.0f, 5.0f), PerlinNoise2D::SmoothNoise(3, 5));
    // Halfway between 3 and 4 both neighbours weigh one half.
    EXPECT_NEAR(PerlinNoise2D::InterpolatedNoise(3.5f, -2.0f),
                0.5f * (PerlinNoise2D::SmoothNoise(3, -2) + PerlinNoise2D::SmoothNoise(4, -2)),
                1e-6f);
}

TEST(PerlinNoise2DTest, ScaledValuesStayInRange) {
    const PerlinNoise2D noise(0.1f, 5);
    for (int i = -200; i < 200; ++i) {
        const float x = 1.7f * static_cast<float>(i), y = -0.9f * static_cast<float>(i);
        const int v = noise.Noise01(x, y, 50);
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 50);
        EXPECT_FLOAT_EQ(noise.Noise01(x, y), (noise.Noise(x, y) + 1.0f) * 0.5f);
    }
}

}  // namespace
}  // namespace voxisle

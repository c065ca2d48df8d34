#include "generation/perlin_noise_texture_2d.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace voxisle {
namespace {

// One octave at scale 1/4: every fourth pixel sits on a lattice point and holds its value,
// normalised; the image is split among the workers by rows of cells.
TEST(PerlinNoiseTexture2DTest, LatticePixelsHoldTheNormalisedTableValue) {
    PerlinNoiseTexture2D image(0.25f, 1, 37, 23);
    image.Compute();
    for (int y = 0; y < 23; y += 4) {
        for (int x = 0; x < 37; x += 4) {
            const int expected =
                (FastPerlinNoise2D::Random(x / 4, y / 4) * image.noise.FP_invMaxValue) >> 12;
            ASSERT_EQ(image.texture[static_cast<std::size_t>(image.ToIndex(x, y))], expected)
                << x << " " << y;
        }
    }
    // Between lattice points it is the noise's blend of the four corners (blended along y first,
    // so the integer rounding may differ by a unit).
    const int inside = image.ToIndex(2, 1);
    const int blended = FastPerlinNoise2D::InterpolatedNoise(2 * 1024, 1 * 1024);
    EXPECT_NEAR(image.texture[static_cast<std::size_t>(inside)],
                (blended * image.noise.FP_invMaxValue) >> 12, 2);
    EXPECT_EQ(image.Get(inside), static_cast<float>(image.texture[inside]) / 4096.0f);
}

TEST(PerlinNoiseTexture2DTest, ScaledReadsAreClamped) {
    PerlinNoiseTexture2D image(0.1f, 5, 16, 16);
    image.Compute();
    image.texture[0] = 5000;
    image.texture[1] = -5000;
    EXPECT_EQ(image.Get(0, 10), 10);
    EXPECT_EQ(image.Get(1, 10), -10);
    image.noise.scale = 0.0f;
    EXPECT_THROW(image.Compute(), std::invalid_argument);
}

}  // namespace
}  // namespace voxisle

/*
 * Checks the 2D noise from its fixed-point pieces up to the scaled results, where 4096 stands for
 * one. The lattice tables are static and shared by all noise objects, while scale, offset and
 * octave count belong to each object. Only the range test refills the tables; the lattice and
 * continuity tests compare the noise with itself or with the current table, so they do not depend
 * on which seed was used last.
 */
#include "generation/fast_perlin_noise_2d.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace voxisle {
namespace {

// Each octave has half the weight of the one before, starting at 0.5, so five sum to 0.5 + 0.25 +
// 0.125 + 0.0625 + 0.03125 = 0.96875. The inverse is 4096 divided by that sum without its
// fraction: 4096 / 0.75 = 5461.33 gives 5461.
TEST(FastPerlinNoise2DTest, NormalisationFollowsTheOctaveCount) {
    struct Case {
        int octaves;
        float maxValue;
        int fixedInverse;
    };
    for (const Case& c : {Case{1, 0.5f, 8192}, Case{2, 0.75f, 5461}, Case{5, 0.96875f, 4228}}) {
        const FastPerlinNoise2D noise(1.0f, c.octaves);
        EXPECT_FLOAT_EQ(noise.maxValue, c.maxValue) << c.octaves;
        EXPECT_EQ(noise.FP_invMaxValue, c.fixedInverse) << c.octaves;
    }
}

// Over many lattice cells on both sides of zero, for every table a run can draw.
TEST(FastPerlinNoise2DTest, FiveOctavesStayInRange) {
    // The noise is built once, before the tables are refilled: filling is static, so the same
    // object reads each seed's table.
    const FastPerlinNoise2D noise(0.05f, 5);
    for (int seed : {1, 2, 3}) {
        FastPerlinNoise2D::FillTables(static_cast<std::uint32_t>(seed));
        // Both steps are odd and so share no factor with 4096, which keeps the samples from
        // settling on one position within a cell.
        for (int y = -100000; y < 100000; y += 997) {
            for (int x = -100000; x < 100000; x += 991) {
                const int v = noise.Noise01(x, y);
                ASSERT_GE(v, 0);
                ASSERT_LE(v, 4093);
            }
        }
        for (int z = -300; z < 300; z += 7) {
            for (int x = -300; x < 300; x += 3) {
                const auto fx = static_cast<float>(x), fz = static_cast<float>(z);
                for (int max : {2, 50, 1023}) {
                    // The form with a maximum returns a whole number from 0 to max - 1, so a
                    // maximum of 2 leaves just 0 and 1.
                    const int v = noise.Noise01(fx, fz, max);
                    ASSERT_GE(v, 0);
                    ASSERT_LE(v, max - 1) << max;
                }
                const float f = noise.Noise01(fx, fz);
                ASSERT_GE(f, 0.0f);
                ASSERT_LT(f, 1.0f);
            }
        }
    }
}

// On a lattice point the fraction is zero on both axes, so interpolation must return the corner's
// own entry. The negative and large indices check that both functions map a cell to the table in
// the same way.
TEST(FastPerlinNoise2DTest, LatticePointsGiveTheTableValue) {
    for (auto [ix, iy] :
         {std::pair{0, 0}, {1, 0}, {0, 1}, {7, 300}, {-1, 0}, {-1, -1}, {-513, 42}}) {
        EXPECT_EQ(FastPerlinNoise2D::InterpolatedNoise(ix * FastPerlinNoise2D::FP_ONE,
                                                       iy * FastPerlinNoise2D::FP_ONE),
                  FastPerlinNoise2D::Random(ix, iy))
            << ix << " " << iy;
    }
}

// The octave's steepest step is 1.5 lattice values per cell over 4096 sub-steps, so neighbouring
// fixed-point samples differ by at most a few units (the slope and the rounding of three
// interpolations), also where the coordinates change sign; a seam would jump by hundreds.
TEST(FastPerlinNoise2DTest, OneOctaveIsContinuousAcrossZero) {
    // The fixed coordinate is tried inside a negative cell (-8292 is 3996 sub-steps into cell -3),
    // next to and on zero, and inside a positive cell. The second assertion swaps the axes.
    for (int y : {-4096 * 2 - 100, -1, 0, 1, 4096 + 2000}) {
        for (int x = -3 * 4096; x < 3 * 4096; ++x) {
            ASSERT_LE(std::abs(FastPerlinNoise2D::InterpolatedNoise(x + 1, y) -
                               FastPerlinNoise2D::InterpolatedNoise(x, y)),
                      5)
                << x << " " << y;
            ASSERT_LE(std::abs(FastPerlinNoise2D::InterpolatedNoise(y, x + 1) -
                               FastPerlinNoise2D::InterpolatedNoise(y, x)),
                      5)
                << y << " " << x;
        }
    }
}

TEST(FastPerlinNoise2DTest, WorldCoordinatesTruncateTowardZero) {
    FastPerlinNoise2D noise(1.0f, 5);
    noise.offset = {0.0f, 0.0f};
    // Rounding down would give -2 here; dropping the fraction of -1.5 gives -1.
    EXPECT_EQ(noise.ToFixed(-1.5f / 4096.0f, 0.0f), -1);
    EXPECT_EQ(noise.ToFixed(1.5f / 4096.0f, 0.0f), 1);
    noise.scale = 0.5f;
    EXPECT_EQ(noise.ToFixed(2.0f, 0.25f), 5120);  // (0.5 * 2 + 0.25) * 4096
}

TEST(FastPerlinNoise2DTest, FixedPointPiecesMatchTheirFormulas) {
    struct Case {
        int t, smooth;
    };
    // The smooth curve is 3t² - 2t³: at 1024, a quarter, it gives 0.1875 - 0.03125 = 0.15625,
    // which is 640 of 4096. It keeps both ends and the middle in place.
    for (const Case& c : {Case{0, 0}, Case{2048, 2048}, Case{4095, 4095}, Case{1024, 640}}) {
        EXPECT_EQ(FastPerlinNoise2D::SmoothStep(c.t), c.smooth) << c.t;
    }
    EXPECT_EQ(FastPerlinNoise2D::Lerp(-2048, 2047, 0), -2048);
    EXPECT_EQ(FastPerlinNoise2D::Lerp(-2048, 2048, 2048), 0);
    EXPECT_EQ(FastPerlinNoise2D::Lerp(100, 200, 1024), 125);
}

}  // namespace
}  // namespace voxisle

#include "generation/perlin_noise_chunk_3d.h"

#include <gtest/gtest.h>

#include <memory>

namespace voxisle {
namespace {

class PerlinNoiseChunk3DTest : public ::testing::Test {
protected:
    void SetUp() override { chunk->Compute(64.0f, 32.0f, -96.0f); }
    float Sample(int x, int y, int z) const {
        return chunk->noise.Noise(static_cast<float>(x), static_cast<float>(y),
                                  static_cast<float>(z));
    }
    std::unique_ptr<PerlinNoiseChunk3D> chunk = std::make_unique<PerlinNoiseChunk3D>(0.05f);
};

TEST_F(PerlinNoiseChunk3DTest, CoarseSamplesHoldTheNoiseAtTheChunksWorldPosition) {
    EXPECT_FLOAT_EQ(chunk->noise.offset.x, 64.0f * 0.05f);
    for (int x : {0, 4, 28, 31}) {
        for (int y : {0, 12, 31}) {
            for (int z : {0, 20, 31}) {
                EXPECT_EQ(chunk->Get(x, y, z), Sample(x, y, z)) << x << " " << y << " " << z;
                // The offset is scaled apart from the cell, as Compute adds them.
                EXPECT_EQ(
                    PerlinNoise3D::ComputeNoise(0.05f * static_cast<float>(x) + 0.05f * 64.0f,
                                                0.05f * static_cast<float>(y) + 0.05f * 32.0f,
                                                0.05f * static_cast<float>(z) - 0.05f * 96.0f),
                    chunk->Get(x, y, z));
            }
        }
    }
}

// Along each axis: cells between samples lie on the line between them, in quarters in the first
// seven segments and in thirds in the last one (28 .. 31).
TEST_F(PerlinNoiseChunk3DTest, CellsBetweenSamplesLieOnTheLine) {
    struct Case {
        int from, to, step;
    };
    for (int axis = 0; axis < 3; ++axis) {
        auto at = [&](int along) {  // a sampled line along the axis
            const int x = axis == 0 ? along : 8, y = axis == 1 ? along : 16,
                      z = axis == 2 ? along : 4;
            return chunk->Get(x, y, z);
        };
        for (const Case& c : {Case{0, 4, 4}, Case{12, 16, 4}, Case{28, 31, 3}}) {
            const float a = at(c.from), b = at(c.to);
            for (int k = 1; k < c.step; ++k) {
                EXPECT_NEAR(at(c.from + k),
                            a + (b - a) * static_cast<float>(k) / static_cast<float>(c.step), 1e-6f)
                    << "axis " << axis << " cell " << c.from + k;
            }
        }
    }
    // A cell off every sampled plane is still the trilinear blend.
    const float lowY = chunk->Get(30, 28, 29), highY = chunk->Get(30, 31, 29);
    EXPECT_NEAR(chunk->Get(30, 29, 29), lowY + (highY - lowY) / 3.0f, 1e-6f);
    EXPECT_EQ(chunk->Get01(5, 6, 7), chunk->Get(5, 6, 7) + 0.5f);
}

}  // namespace
}  // namespace voxisle

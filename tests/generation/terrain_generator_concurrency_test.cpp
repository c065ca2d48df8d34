// The preview samples the terrain's heights on every worker at once; they only read shared tables.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/core/tasks.h"
#include "generation/perlin_noise_texture_2d.h"
#include "generation/terrain_generator.h"

namespace voxisle {
namespace {

TEST(TerrainGeneratorConcurrencyTest, RowsSampledOnWorkersMatchTheCallingThread) {
    engine::Runtime runtime;
    auto* terrain = engine::SceneObject::Create("Terrain")->Attach<TerrainGenerator>();
    terrain->SetCurve(TerrainCurve::Smooth({{0.0f, 0.0f}, {0.4f, 0.5f}, {1.0f, 1.0f}}));
    terrain->SetArea(512, 512);
    terrain->SetRim(0.6f);
    constexpr int SIDE = 256;
    std::vector<float> parallel(SIDE * SIDE);
    engine::Tasks::ParallelFor(
        [&](int from, int to) {
            for (int r = from; r < to; ++r) {
                for (int c = 0; c < SIDE; ++c) {
                    parallel[static_cast<std::size_t>(r * SIDE + c)] = terrain->GetNoise(
                        2.0f * static_cast<float>(c), 2.0f * static_cast<float>(r));
                }
            }
        },
        SIDE);
    for (int r = 0; r < SIDE; ++r) {
        for (int c = 0; c < SIDE; ++c) {
            ASSERT_EQ(
                parallel[static_cast<std::size_t>(r * SIDE + c)],
                terrain->GetNoise(2.0f * static_cast<float>(c), 2.0f * static_cast<float>(r)));
        }
    }
}

// Each worker writes only its own rows of lattice cells, so runs agree to the last pixel.
TEST(TerrainGeneratorConcurrencyTest, NoiseTextureIsTheSameHoweverTheWorkersRun) {
    PerlinNoiseTexture2D image(0.05f, 5, 300, 200);
    image.Compute();
    const std::vector<int> first = image.texture;
    image.Compute();
    EXPECT_EQ(image.texture, first);
}

}  // namespace
}  // namespace voxisle

#include "generation/fast_perlin_noise_2d.h"

#include <chrono>
#include <cmath>
#include <utility>

#include "generation/random_exts.h"

namespace voxisle {

std::array<std::int16_t, FastPerlinNoise2D::SIZE> FastPerlinNoise2D::random;
std::array<std::uint8_t, 2 * FastPerlinNoise2D::SIZE> FastPerlinNoise2D::perm;
std::array<std::int16_t, 2 * FastPerlinNoise2D::SIZE> FastPerlinNoise2D::permRandom;

namespace {

// Fills the tables from the clock before main, so they exist before any thread samples them.
const bool clockSeeded = [] {
    FastPerlinNoise2D::FillTables(
        static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    return true;
}();

}  // namespace

FastPerlinNoise2D::FastPerlinNoise2D(float noiseScale, int octaveCount)
    : scale(noiseScale),
      octaves(octaveCount),
      maxValue(1.0f - std::pow(0.5f, static_cast<float>(octaveCount))),
      invMaxValue(1.0f / maxValue),
      FP_invMaxValue(static_cast<int>(invMaxValue * static_cast<float>(FP_ONE))) {}

void FastPerlinNoise2D::FillTables(std::uint32_t seed) {
    RandomExts::Generator rnd(seed);
    for (int i = 0; i < SIZE; ++i) {
        random[i] = static_cast<std::int16_t>(RandomExts::NextFloat(rnd, -2048.0f, 2048.0f));
        perm[i] = static_cast<std::uint8_t>(i);
    }
    // The upper half copies each entry as it stands after its own swap; later swaps that move
    // it do not reach the copy.
    for (int i = 0; i < SIZE; ++i) {
        std::swap(perm[RandomExts::Next(rnd, SIZE)], perm[i]);
        perm[i + SIZE] = perm[i];
    }
    for (int i = 0; i < 2 * SIZE; ++i) permRandom[i] = random[perm[i]];
}

}  // namespace voxisle

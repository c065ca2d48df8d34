/*
 * Builds a height-like noise value from a pure integer hash, with no table or seed, so the same
 * coordinates give the same result on every run. A sample passes down through the layers: the
 * octave sum asks for blended values, each blend takes four smoothed lattice points, and each of
 * those averages nine hashes.
 */
#include "generation/perlin_noise_2d.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace voxisle {

float PerlinNoise2D::Noise(int x, int y) {
    // Unsigned arithmetic: the hash relies on 32-bit wrap-around.
    std::uint32_t n = static_cast<std::uint32_t>(x) + 57u * static_cast<std::uint32_t>(y);
    n = (n << 13) ^ n;
    // The mask keeps 31 bits, so h / 2^30 lies in 0..2 and the result in -1..1. At (0, 0) n is 0,
    // h is 1376312589 and the result about -0.28.
    const std::uint32_t h = (n * (n * n * 15731u + 789221u) + 1376312589u) & 0x7fffffffu;
    return 1.0f - static_cast<float>(h) / 1073741824.0f;
}

float PerlinNoise2D::SmoothNoise(int x, int y) {
    const float corners =
        (Noise(x - 1, y - 1) + Noise(x + 1, y - 1) + Noise(x - 1, y + 1) + Noise(x + 1, y + 1)) /
        16.0f;
    const float sides =
        (Noise(x - 1, y) + Noise(x + 1, y) + Noise(x, y - 1) + Noise(x, y + 1)) / 8.0f;
    // The weights add up to 1 (4/16 + 4/8 + 1/4), so smoothing keeps the range -1..1.
    return corners + sides + Noise(x, y) / 4.0f;
}

float PerlinNoise2D::InterpolatedNoise(float x, float y) {
    // Floor rather than a plain cast: -0.5 belongs to cell -1 with fraction 0.5, where truncation
    // would give cell 0 and a negative fraction.
    const float flx = std::floor(x), fly = std::floor(y);
    const int ix = static_cast<int>(flx), iy = static_cast<int>(fly);
    const float fx = x - flx, fy = y - fly;
    const float bottom = std::lerp(SmoothNoise(ix, iy), SmoothNoise(ix + 1, iy), fx);
    const float top = std::lerp(SmoothNoise(ix, iy + 1), SmoothNoise(ix + 1, iy + 1), fx);
    return std::lerp(bottom, top, fy);
}

float PerlinNoise2D::Noise(float x, float y) const {
    float sum = 0.0f, frequency = 1.0f, amplitude = 1.0f;
    for (int o = 0; o < octaves; ++o) {
        sum += amplitude * InterpolatedNoise((scale * x + offset.x) * frequency,
                                             (scale * y + offset.y) * frequency);
        frequency *= 2.0f;
        amplitude *= 0.5f;
    }
    return sum;
}

int PerlinNoise2D::Noise01(float x, float y, int max) const {
    const int v = static_cast<int>(static_cast<float>(max) * (Noise(x, y) + 1.0f) * 0.5f);
    // Five octaves can reach 1.9375, so the clamp is needed: with max 10, a noise of 1.5 gives 12
    // and is cut to 10.
    return std::clamp(v, 0, max);
}

}  // namespace voxisle

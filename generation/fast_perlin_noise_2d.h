#pragma once
// FastPerlinNoise2D: octaves of 2D value noise in 12-bit fixed point, the island's height field.
// The lattice tables are shared by every instance; instances differ by scale and offset only.
// Evaluation only reads the tables, so any number of threads may sample at once.

#include <array>
#include <cstdint>

#include "engine/core/math.h"

namespace voxisle {

class FastPerlinNoise2D {
public:
    static constexpr int FP_SHIFT_AMOUNT = 12;
    static constexpr int FP_ONE = 1 << FP_SHIFT_AMOUNT;  // 4096
    static constexpr int FP_FRACT_MASK = FP_ONE - 1;     // 4095
    static constexpr int SIZE = 256, SIZE_SHIFT = 8, SIZE_MASK = SIZE - 1;

    float scale = 1.0f;
    engine::Vector2 offset{0.0f};
    int octaves = 5;
    float maxValue;      // 1 - 0.5^octaves: the largest octave sum for unit lattice values
    float invMaxValue;   // 1 / maxValue
    int FP_invMaxValue;  // invMaxValue in fixed point, truncated (4228 for 5 octaves)

    explicit FastPerlinNoise2D(float noiseScale = 1.0f, int octaveCount = 5);

    int Noise01(int x, int y) const;  // fixed-point lattice coordinates -> 0..4096 (0..4093 at 5)
    float Noise01(float x, float y) const;         // world coordinates -> 0..1
    int Noise01(float x, float y, int max) const;  // world coordinates -> 0..max
    static constexpr int BLOCK_SIDE = 32;
    using Block = std::array<std::array<int, BLOCK_SIDE>, BLOCK_SIDE>;  // by y - y0, then x - x0
    // Noise01(x0 + i, y0 + j, max) into out[j][i] for i below `columns` and j below `rows`
    // (at most BLOCK_SIDE each) at once. An octave blends each lattice line the block spans
    // along x once for every column, and then each row is a blend of two of those lines: one
    // loop with no loads but rows of a table, which the compiler vectorises.
    void Noise01Block(int x0, int y0, int columns, int rows, int max, Block& out) const;
    int ToFixed(float v, float offsetAxis) const {  // scale and offset, truncated toward 0
        return static_cast<int>((scale * v + offsetAxis) * static_cast<float>(FP_ONE));
    }

    static int InterpolatedNoise(int x, int y);  // one octave: smoothstep blend of lattice values
    static int Random(int x, int y) {            // lattice value in -2048..2047 (+-0.5)
        return permRandom[perm[x & SIZE_MASK] + (y & SIZE_MASK)];
    }
    static int SmoothStep(int t) {  // t^2 (3 - 2t) for t in 0..4095
        return ((t * t >> FP_SHIFT_AMOUNT) * (3 * FP_ONE - 2 * t)) >> FP_SHIFT_AMOUNT;
    }
    static int Lerp(int a, int b, int t) { return a + ((b - a) * t >> FP_SHIFT_AMOUNT); }

    // Refills the shared tables from a generator seeded with `seed`; no sampling may run
    // meanwhile. The tables are filled from the clock once before main.
    static void FillTables(std::uint32_t seed);

private:
    static std::array<std::int16_t, SIZE> random;
    static std::array<std::uint8_t, 2 * SIZE> perm;
    // random[perm[i]]: the lattice value one load away, as every octave reads it four times.
    static std::array<std::int16_t, 2 * SIZE> permRandom;
};

inline int FastPerlinNoise2D::InterpolatedNoise(int x, int y) {
    const int ix = x >> FP_SHIFT_AMOUNT, iy = y >> FP_SHIFT_AMOUNT;  // floors, also below zero
    const int sx = SmoothStep(x & FP_FRACT_MASK), sy = SmoothStep(y & FP_FRACT_MASK);
    const int row0 = perm[ix & SIZE_MASK], row1 = perm[(ix + 1) & SIZE_MASK];
    const int y0 = iy & SIZE_MASK, y1 = (iy + 1) & SIZE_MASK;
    const int p = Lerp(permRandom[row0 + y0], permRandom[row1 + y0], sx);  // Random(ix, iy) ...
    const int q = Lerp(permRandom[row0 + y1], permRandom[row1 + y1], sx);
    return Lerp(p, q, sy);
}

inline int FastPerlinNoise2D::Noise01(int x, int y) const {
    int sum = 0;
    for (int o = 0; o < octaves; ++o) sum += InterpolatedNoise(x << o, y << o) >> o;
    return ((FP_invMaxValue * sum >> FP_SHIFT_AMOUNT) + FP_ONE) >> 1;
}

inline float FastPerlinNoise2D::Noise01(float x, float y) const {
    return static_cast<float>(Noise01(ToFixed(x, offset.x), ToFixed(y, offset.y))) *
           (1.0f / static_cast<float>(FP_ONE));
}

inline int FastPerlinNoise2D::Noise01(float x, float y, int max) const {
    const int v = (Noise01(ToFixed(x, offset.x), ToFixed(y, offset.y)) * max) >> FP_SHIFT_AMOUNT;
    return v < 0 ? 0 : v > max ? max : v;
}

}  // namespace voxisle

#include "generation/fast_perlin_noise_2d.h"

#include <chrono>
#include <climits>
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

void FastPerlinNoise2D::Noise01Block(int x0, int y0, int columns, int rows, int max,
                                     Block& out) const {
    // At most this many lattice lines a block's octave spans have their blends tabled (the
    // island's five octaves span at most 28); a wider span samples each column on its own.
    constexpr int LINES_MAX = 64;
    std::array<int, BLOCK_SIDE> fx, fy;
    for (int i = 0; i < columns; ++i) fx[i] = ToFixed(static_cast<float>(x0 + i), offset.x);
    for (int j = 0; j < rows; ++j) fy[j] = ToFixed(static_cast<float>(y0 + j), offset.y);
    Block sum{};
    for (int o = 0; o < octaves; ++o) {
        // Along x, every row alike: each column's two lattice rows of perm and its blend.
        std::array<int, BLOCK_SIDE> row0, row1, sx;
        for (int i = 0; i < columns; ++i) {
            const int ox = fx[i] << o;
            const int ix = ox >> FP_SHIFT_AMOUNT;
            row0[i] = perm[ix & SIZE_MASK];
            row1[i] = perm[(ix + 1) & SIZE_MASK];
            sx[i] = SmoothStep(ox & FP_FRACT_MASK);
        }
        int first = INT_MAX, last = INT_MIN;
        for (int j = 0; j < rows; ++j) {
            const int iy = (fy[j] << o) >> FP_SHIFT_AMOUNT;
            first = iy < first ? iy : first;
            last = iy > last ? iy : last;
        }
        if (rows == 0 || last - first + 2 > LINES_MAX) {
            for (int j = 0; j < rows; ++j) {
                for (int i = 0; i < columns; ++i)
                    sum[j][i] += InterpolatedNoise(fx[i] << o, fy[j] << o) >> o;
            }
            continue;
        }
        // The x blend of every lattice line from first to last + 1, by line - first.
        std::array<std::array<int, BLOCK_SIDE>, LINES_MAX> lines;
        for (int l = 0; l <= last - first + 1; ++l) {
            const int y = (first + l) & SIZE_MASK;
            std::array<int, BLOCK_SIDE>& line = lines[static_cast<std::size_t>(l)];
            for (int i = 0; i < columns; ++i)
                line[i] = Lerp(permRandom[row0[i] + y], permRandom[row1[i] + y], sx[i]);
        }
        for (int j = 0; j < rows; ++j) {
            const int oy = fy[j] << o;
            const auto l = static_cast<std::size_t>((oy >> FP_SHIFT_AMOUNT) - first);
            const int sy = SmoothStep(oy & FP_FRACT_MASK);
            const std::array<int, BLOCK_SIDE>&p = lines[l], &q = lines[l + 1];
            std::array<int, BLOCK_SIDE>& total = sum[static_cast<std::size_t>(j)];
            for (int i = 0; i < columns; ++i) total[i] += Lerp(p[i], q[i], sy) >> o;
        }
    }
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < columns; ++i) {
            const int n = ((FP_invMaxValue * sum[j][i] >> FP_SHIFT_AMOUNT) + FP_ONE) >> 1;
            const int v = (n * max) >> FP_SHIFT_AMOUNT;
            out[j][i] = v < 0 ? 0 : v > max ? max : v;
        }
    }
}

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

/*
 * Turns integer coordinates and a seed into repeatable random values, then into smooth noise. Hash
 * chains the seed, x and y through Mix, Hash01 scales the result to a fraction, and
 * TiledValueNoise blends the fractions at the four lattice points around a pixel. No state is
 * kept, so calls may come in any order.
 */
#include "tools/pixel_noise.h"

#include <stdexcept>

namespace voxisle::tools {

namespace {

// The finaliser of a well known 32-bit integer mixer: every input bit reaches every output bit.
std::uint32_t Mix(std::uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

int Wrap(int v, int size) { return ((v % size) + size) % size; }

float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }

}  // namespace

std::uint32_t Hash(int x, int y, std::uint32_t seed) {
    // Mix turns 0 into 0, so without this constant seed 0 would hash pixel (0, 0) to 0.
    std::uint32_t h = Mix(seed ^ 0x9e3779b9u);
    h = Mix(h ^ static_cast<std::uint32_t>(x));
    h = Mix(h ^ (static_cast<std::uint32_t>(y) * 0x85ebca6bu));
    return h;
}

float Hash01(int x, int y, std::uint32_t seed) {
    // 24 bits fit a float exactly, so the result stays below 1; all 32 bits could round up to 1.
    return static_cast<float>(Hash(x, y, seed) >> 8) * (1.0f / 16777216.0f);
}

std::uint32_t SeedOf(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (const char c : name) {
        // The cast keeps bytes above 127 from being sign-extended where char is signed, which
        // would make seeds differ between platforms.
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return h;
}

float TiledValueNoise(int x, int y, int cell, int periodX, int periodY, std::uint32_t seed) {
    return TiledValueNoise(x, y, cell, cell, periodX, periodY, seed);
}

float TiledValueNoise(int x, int y, int cellX, int cellY, int periodX, int periodY,
                      std::uint32_t seed) {
    // The cell tests come first so that the remainders never divide by zero.
    if (cellX <= 0 || cellY <= 0 || periodX % cellX != 0 || periodY % cellY != 0) {
        throw std::invalid_argument("noise period must be a multiple of the lattice cell");
    }
    const int latticeX = periodX / cellX, latticeY = periodY / cellY;
    const int px = Wrap(x, periodX), py = Wrap(y, periodY);
    const int ix = px / cellX, iy = py / cellY;
    // Sample at pixel centres so a lattice point never falls exactly on a pixel row or column.
    const float fx = Smooth((static_cast<float>(px % cellX) + 0.5f) / static_cast<float>(cellX));
    const float fy = Smooth((static_cast<float>(py % cellY) + 0.5f) / static_cast<float>(cellY));
    // The last lattice point is followed by the first, which closes the seam: with period 16 and
    // cell 4, pixel 14 lies between points 3 and 0.
    const int x0 = ix, x1 = (ix + 1) % latticeX, y0 = iy, y1 = (iy + 1) % latticeY;
    const float a = Hash01(x0, y0, seed), b = Hash01(x1, y0, seed);
    const float c = Hash01(x0, y1, seed), d = Hash01(x1, y1, seed);
    const float top = a + (b - a) * fx, bottom = c + (d - c) * fx;
    return top + (bottom - top) * fy;
}

}  // namespace voxisle::tools

/*
 * Renders the octave sum into an integer image by walking lattice cells instead of pixels, so the
 * four corner hashes are computed once per cell and octave. Compute clears the image, lets
 * AddOctave accumulate one octave after another, then normalises the total. Get reads meaningful
 * values only after Compute has finished.
 */
#include "generation/perlin_noise_texture_2d.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/tasks.h"

namespace voxisle {

PerlinNoiseTexture2D::PerlinNoiseTexture2D(float scale, int octaves, int imageWidth,
                                           int imageHeight)
    : PerlinNoiseTexture2D(FastPerlinNoise2D(scale, octaves), imageWidth, imageHeight) {}

// A negative width or height counts as 0 here and gives an empty texture.
PerlinNoiseTexture2D::PerlinNoiseTexture2D(const FastPerlinNoise2D& source, int imageWidth,
                                           int imageHeight)
    : noise(source),
      width(imageWidth),
      height(imageHeight),
      texture(static_cast<std::size_t>(std::max(0, imageWidth) * std::max(0, imageHeight))) {}

void PerlinNoiseTexture2D::Compute() {
    // Written as a negation so that NaN is rejected along with zero and negative scales.
    if (!(noise.scale > 0.0f)) {
        throw std::invalid_argument("PerlinNoiseTexture2D: the noise scale must be above zero");
    }
    std::fill(texture.begin(), texture.end(), 0);
    for (int o = 0; o < noise.octaves; ++o) {
        // Pixels per lattice cell, rounded up to a whole number and so never below 1: scale 0.3
        // gives 4, 2 and 1 for the first three octaves.
        const int step = static_cast<int>(std::ceil(1.0f / std::ldexp(noise.scale, o)));
        // Rounded up so a partial last row is covered: height 10 with step 4 makes 3 rows, the
        // last cut to 2 pixels.
        const int rows = (height + step - 1) / step;
        // Separate ranges of cell rows write separate pixel rows, so the additions need no lock.
        // The lambda borrows o and step by reference, so the work must end before the loop moves
        // on.
        engine::Tasks::ParallelFor([&](int from, int to) { AddOctave(o, step, from, to); }, rows);
    }
    for (int& v : texture) v = (v * noise.FP_invMaxValue) >> FastPerlinNoise2D::FP_SHIFT_AMOUNT;
}

void PerlinNoiseTexture2D::AddOctave(int o, int step, int fromRow, int toRow) {
    // Pixel (0, 0) sits on the lattice point the offset names at this octave's frequency.
    const int baseX = static_cast<int>(std::floor(std::ldexp(noise.offset.x, o)));
    const int baseY = static_cast<int>(std::floor(std::ldexp(noise.offset.y, o)));
    const int columns = (width + step - 1) / step;
    for (int cy = fromRow; cy < toRow; ++cy) {
        const int y0 = cy * step, y1 = std::min(y0 + step, height);
        for (int cx = 0; cx < columns; ++cx) {
            const int x0 = cx * step, x1 = std::min(x0 + step, width);
            // The shift halves the amplitude with each octave. Corners a and b lie on the cell's
            // first row, c and d on the next.
            const int a = FastPerlinNoise2D::Random(baseX + cx, baseY + cy) >> o;
            const int b = FastPerlinNoise2D::Random(baseX + cx + 1, baseY + cy) >> o;
            const int c = FastPerlinNoise2D::Random(baseX + cx, baseY + cy + 1) >> o;
            const int d = FastPerlinNoise2D::Random(baseX + cx + 1, baseY + cy + 1) >> o;
            for (int y = y0; y < y1; ++y) {
                // The fraction in fixed point: pixel 2 of a 4-pixel cell gives 2048 of 4096. The
                // left and right edges depend on y alone, so they are blended once per row.
                const int sy =
                    FastPerlinNoise2D::SmoothStep((y - y0) * FastPerlinNoise2D::FP_ONE / step);
                const int left = FastPerlinNoise2D::Lerp(a, c, sy);
                const int right = FastPerlinNoise2D::Lerp(b, d, sy);
                int* row = &texture[static_cast<std::size_t>(ToIndex(0, y))];
                for (int x = x0; x < x1; ++x) {
                    const int sx =
                        FastPerlinNoise2D::SmoothStep((x - x0) * FastPerlinNoise2D::FP_ONE / step);
                    row[x] += FastPerlinNoise2D::Lerp(left, right, sx);
                }
            }
        }
    }
}

int PerlinNoiseTexture2D::Get(int index, int max) const {
    // Half of full scale, 2048, with max 10 gives 5. The shift rounds down, so a slightly negative
    // value becomes -1 rather than 0.
    const int v = (texture[index] * max) >> FastPerlinNoise2D::FP_SHIFT_AMOUNT;
    return std::clamp(v, -max, max);
}

}  // namespace voxisle

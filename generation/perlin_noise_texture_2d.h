#pragma once
// PerlinNoiseTexture2D: a precomputed image of FastPerlinNoise2D's octave sum, one lattice cell
// at a time, for the developer noise preview. Each octave's rows of cells are shared among the
// thread pool's workers.

#include <vector>

#include "generation/fast_perlin_noise_2d.h"

namespace voxisle {

class PerlinNoiseTexture2D {
public:
    FastPerlinNoise2D noise;
    int width, height;
    std::vector<int> texture;  // width x height, row-major, fixed point

    PerlinNoiseTexture2D(float scale, int octaves, int imageWidth, int imageHeight);
    PerlinNoiseTexture2D(const FastPerlinNoise2D& source, int imageWidth, int imageHeight);

    // Fills texture with the normalised octave sum (about -4096..4096). Throws
    // std::invalid_argument unless the noise's scale is above zero.
    void Compute();
    int ToIndex(int x, int y) const { return width * y + x; }
    float Get(int index) const {  // about -1..1
        return static_cast<float>(texture[index]) * (1.0f / FastPerlinNoise2D::FP_ONE);
    }
    int Get(int index, int max) const;  // (value * max) >> 12 in -max..max

private:
    // Adds octave o for the lattice cells of rows `fromRow` up to `toRow` (exclusive).
    void AddOctave(int o, int step, int fromRow, int toRow);
};

}  // namespace voxisle

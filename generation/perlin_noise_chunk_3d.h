#pragma once
// PerlinNoiseChunk3D: 3D noise over one chunk, sampled every 4 cells and filled in between by
// trilinear interpolation. One instance is reused for chunk after chunk.

#include <array>

#include "engine/core/math.h"
#include "generation/perlin_noise_3d.h"
#include "world/block_position.h"
#include "world/chunk.h"

namespace voxisle {

class PerlinNoiseChunk3D {
public:
    static constexpr int STEP = 4;

    PerlinNoise3D noise;
    std::array<float, Chunk::ARRAY_SIZE> array;  // by in-chunk block index

    explicit PerlinNoiseChunk3D(float noiseScale) : noise(1.0f) { noise.scale = noiseScale; }

    // Fills the array for the chunk whose first cell is at `offset` (in blocks).
    void Compute(engine::Vector3 offset) { Compute(offset.x, offset.y, offset.z); }
    void Compute(float offsetX, float offsetY, float offsetZ);
    void Compute();  // with noise.offset as it stands (already scaled)

    float Get(int x, int y, int z) const { return array[BlockPosition::ToIndex(x, y, z)]; }
    float Get(int i) const { return array[i]; }
    float Get01(int x, int y, int z) const { return Get(x, y, z) + 0.5f; }
    float Get01(int i) const { return array[i] + 0.5f; }

    void LerpX(int y, int z);  // fills a row along x between its coarse samples
    void LerpY(int x, int z);  // fills a column along y
    void LerpZ(int x, int y);  // fills a row along z
    // One segment from the sample at index: 4 cells on, or 3 for the last (28..31). Advances index.
    void Lerp(int& index, int delta, bool last);

private:
    // Along each axis the samples sit at 0, 4, ..., 28 and 31 (the cell 32 lies outside).
    static constexpr int SAMPLE_COUNT = Chunk::X_SIZE / STEP + 1;
    static constexpr int Sample(int i) {
        return i * STEP < Chunk::X_SIZE ? i * STEP : Chunk::X_MAX;
    }
    void LerpAlong(int index, int delta);  // the eight segments of one line from its first cell
};

}  // namespace voxisle

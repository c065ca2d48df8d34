/*
 * Evaluates the noise on a coarse 9 x 9 x 9 grid and fills the other cells of the chunk by linear
 * blending, so 729 noise calls serve the whole array. Compute overwrites every cell, so nothing
 * carries over from the previous chunk. The Lerp methods work in place and need their end samples
 * written beforehand.
 */
#include "generation/perlin_noise_chunk_3d.h"

#include "world/block_index.h"

namespace voxisle {

void PerlinNoiseChunk3D::Compute(float offsetX, float offsetY, float offsetZ) {
    // The noise computes scale * p + offset, so the block offset must be scaled as well for
    // neighbouring chunks to join. With scale 0.05 and offset 32, cell 0 samples 1.6, one step
    // after the 1.55 of the previous chunk's cell 31.
    noise.offset = engine::Vector3(offsetX, offsetY, offsetZ) * noise.scale;
    Compute();
}

void PerlinNoiseChunk3D::Compute() {
    for (int k = 0; k < SAMPLE_COUNT; ++k) {
        const int z = Sample(k);
        for (int i = 0; i < SAMPLE_COUNT; ++i) {
            const int x = Sample(i);
            for (int j = 0; j < SAMPLE_COUNT; ++j) {
                const int y = Sample(j);
                array[BlockPosition::ToIndex(x, y, z)] = noise.Noise(
                    static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
            }
        }
    }
    // y first along the sampled columns, then x in every layer, then z everywhere: each pass
    // reads only cells the earlier ones have filled.
    for (int k = 0; k < SAMPLE_COUNT; ++k) {
        for (int i = 0; i < SAMPLE_COUNT; ++i) LerpY(Sample(i), Sample(k));
    }
    for (int k = 0; k < SAMPLE_COUNT; ++k) {
        for (int y = 0; y < Chunk::Y_SIZE; ++y) LerpX(y, Sample(k));
    }
    for (int y = 0; y < Chunk::Y_SIZE; ++y) {
        for (int x = 0; x < Chunk::X_SIZE; ++x) LerpZ(x, y);
    }
}

void PerlinNoiseChunk3D::LerpX(int y, int z) {
    LerpAlong(BlockPosition::ToIndex(0, y, z), BlockIndex::DX);
}
void PerlinNoiseChunk3D::LerpY(int x, int z) {
    LerpAlong(BlockPosition::ToIndex(x, 0, z), BlockIndex::DY);
}
void PerlinNoiseChunk3D::LerpZ(int x, int y) {
    LerpAlong(BlockPosition::ToIndex(x, y, 0), BlockIndex::DZ);
}

void PerlinNoiseChunk3D::LerpAlong(int index, int delta) {
    for (int segment = 0; segment < SAMPLE_COUNT - 1; ++segment) {
        Lerp(index, delta, segment == SAMPLE_COUNT - 2);
    }
}

void PerlinNoiseChunk3D::Lerp(int& index, int delta, bool last) {
    const float a = array[index];
    if (!last) {
        // A quarter of the difference per cell: samples 0 and 1 give 0.25, 0.5 and 0.75 between
        // them. The index then moves to the far sample, where the next segment begins.
        const float d = (array[index + STEP * delta] - a) * 0.25f;
        array[index + delta] = a + d;
        array[index + 2 * delta] = a + 2 * d;
        array[index + 3 * delta] = a + 3 * d;
        index += STEP * delta;
    } else {
        // Cells 28 and 31 are three apart, so only two lie between them and each step is a third.
        // The index stays put, as no segment follows.
        const float d = (array[index + 3 * delta] - a) / 3.0f;
        array[index + delta] = a + d;
        array[index + 2 * delta] = a + 2 * d;
    }
}

}  // namespace voxisle

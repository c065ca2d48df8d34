/*
 * Turns a noise sample into a height by looking it up in the curve's table and scaling it by a rim
 * factor. SetCurve fills that table, while SetArea and SetRim supply what RimFactor reads. The
 * single-column and block paths repeat the same formula, so change them together.
 */
#include "generation/terrain_generator.h"

#include <algorithm>
#include <cmath>

namespace voxisle {

TerrainGenerator::TerrainGenerator() {
    SetCurve(TerrainCurve({{0.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 1.0f}}));
}

void TerrainGenerator::SetCurve(TerrainCurve terrainCurve) {
    curve = std::move(terrainCurve);
    for (int i = 0; i < CURVE_SIZE; ++i) {
        curveTable[i] = std::clamp(curve.Evaluate(static_cast<float>(i) / CURVE_SIZE), 0.0f, 1.0f);
    }
}

void TerrainGenerator::SetArea(int sizeX, int sizeZ) {
    centerX = 0.5f * static_cast<float>(sizeX);
    centerZ = 0.5f * static_cast<float>(sizeZ);
    // A size of zero gives an inverse of 0, so that axis adds no distance instead of dividing by
    // zero.
    invHalfX = sizeX > 0 ? 1.0f / centerX : 0.0f;
    invHalfZ = sizeZ > 0 ? 1.0f / centerZ : 0.0f;
}

float TerrainGenerator::RimFactor(float x, float z) const {
    if (rimStart >= 1.0f) return 1.0f;
    const float dx = (x - centerX) * invHalfX, dz = (z - centerZ) * invHalfZ;
    const float r2 = dx * dx + dz * dz;
    if (r2 <= rimStart * rimStart) return 1.0f;
    // With rimStart 0.5 and distance 0.75, t is 0.5 and the factor 0.5; the cap keeps the area's
    // corners, about 1.41 away, at 0.
    const float t = std::min((std::sqrt(r2) - rimStart) / (1.0f - rimStart), 1.0f);
    return 1.0f - t * t * (3.0f - 2.0f * t);
}

float TerrainGenerator::GetNoise(float x, float z) const {
    return curveTable[noise.Noise01(x, z, CURVE_SIZE - 1)] * RimFactor(x, z);
}

int TerrainGenerator::GetNoise(float x, float z, int max) const {
    return std::clamp(static_cast<int>(static_cast<float>(max) * GetNoise(x, z)), 0, max);
}

void TerrainGenerator::GetNoiseBlock(int x0, int z0, int columns, int rows, int max,
                                     FastPerlinNoise2D::Block& out) const {
    noise.Noise01Block(x0, z0, columns, rows, CURVE_SIZE - 1, out);
    for (int j = 0; j < rows; ++j) {
        const auto z = static_cast<float>(z0 + j);
        for (int i = 0; i < columns; ++i) {
            // The cell arrives holding a table index and is overwritten with its height.
            int& height = out[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)];
            const float value = curveTable[height] * RimFactor(static_cast<float>(x0 + i), z);
            height = std::clamp(static_cast<int>(static_cast<float>(max) * value), 0, max);
        }
    }
}

}  // namespace voxisle

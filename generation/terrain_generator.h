#pragma once
// TerrainGenerator: the island's height field, 2D noise through the editor curve (pre-sampled
// into a table), sinking towards the sea near the rim of the generated area. GetNoise only reads
// the noise tables, the curve table and the area, so preview workers may call it concurrently.

#include <array>

#include "engine/core/component.h"
#include "generation/fast_perlin_noise_2d.h"
#include "generation/terrain_curve.h"

namespace voxisle {

class TerrainGenerator : public engine::Component {
public:
    static constexpr int CURVE_SIZE = 1024;

    FastPerlinNoise2D noise{0.05f, 5};
    std::array<float, CURVE_SIZE> curveTable;  // the curve at i / 1024, clamped to [0, 1]

    TerrainGenerator();  // a straight curve (height = noise) and no rim

    void SetCurve(TerrainCurve terrainCurve);  // stores the curve and refills the table
    const TerrainCurve& Curve() const { return curve; }
    // Heights fall off smoothly between `start` (a fraction of the way from the area's centre to
    // its rim, along each axis) and the rim, where they reach 0; start >= 1 keeps the noise alone.
    void SetRim(float start) { rimStart = start; }
    void SetArea(int sizeX, int sizeZ);  // the generated area the rim belongs to

    float GetNoise(float x, float z) const;         // relative height in [0, 1]
    int GetNoise(float x, float z, int max) const;  // integer part of max * GetNoise, in 0..max
    // GetNoise(x0 + i, z0 + j, max) into out[j][i], for a block of columns as
    // FastPerlinNoise2D::Noise01Block samples them.
    void GetNoiseBlock(int x0, int z0, int columns, int rows, int max,
                       FastPerlinNoise2D::Block& out) const;

private:
    float RimFactor(float x, float z) const;  // 1 inside the rim's start, 0 at and beyond the rim

    TerrainCurve curve;
    float rimStart = 1.0f;
    float centerX = 0.0f, centerZ = 0.0f;
    float invHalfX = 0.0f, invHalfZ = 0.0f;
};

}  // namespace voxisle

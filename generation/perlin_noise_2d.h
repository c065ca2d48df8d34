#pragma once
// PerlinNoise2D: octaves of floating-point 2D value noise over an integer hash, smoothed over
// each lattice point's neighbours.

#include "engine/core/math.h"

namespace voxisle {

class PerlinNoise2D {
public:
    float scale = 1.0f;
    engine::Vector2 offset{0.0f};
    float persistence = 0.5f;  // kept for the editor; each octave halves the amplitude
    int octaves = 5;

    explicit PerlinNoise2D(float noiseScale = 1.0f, int octaveCount = 5)
        : scale(noiseScale), octaves(octaveCount) {}

    float Noise(float x, float y) const;  // the octave sum, about -2..2
    float Noise01(float x, float y) const { return (Noise(x, y) + 1.0f) * 0.5f; }
    int Noise01(float x, float y, int max) const;  // integer part of max * Noise01, in 0..max

    static float Noise(int x, int y);                  // the lattice hash, in -1..1
    static float SmoothNoise(int x, int y);            // the hash blurred over the eight neighbours
    static float InterpolatedNoise(float x, float y);  // SmoothNoise blended linearly
};

}  // namespace voxisle

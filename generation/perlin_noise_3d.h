#pragma once
// PerlinNoise3D: 3D lattice gradient noise, roughly in -1..1 and zero at every lattice point; the
// flat generator's caves. The gradients are shared by every instance and only read while sampling.

#include <array>
#include <cstdint>

#include "engine/core/math.h"

namespace voxisle {

class PerlinNoise3D {
public:
    static constexpr int SIZE = 256, SIZE_MASK = SIZE - 1;

    float scale = 1.0f;
    engine::Vector3 offset{0.0f};

    explicit PerlinNoise3D(float noiseScale = 1.0f) : scale(noiseScale) {}

    static float ComputeNoise(float x, float y, float z);  // the raw noise at a lattice point
    float Noise(float x, float y, float z) const {         // at scale * p + offset
        return ComputeNoise(scale * x + offset.x, scale * y + offset.y, scale * z + offset.z);
    }
    float Noise01(float x, float y, float z) const { return Noise(x, y, z) + 0.5f; }

    static int Permutation(int v) { return perm[v & SIZE_MASK]; }
    static int ToIndex(int ix, int iy, int iz) {  // the gradient of a lattice corner
        return Permutation(ix + Permutation(iy + Permutation(iz)));
    }
    // The corner's gradient dotted with the offset from the corner to the point.
    static float Lattice(int ix, int iy, int iz, float fx, float fy, float fz) {
        const engine::Vector3& g = gradient[ToIndex(ix, iy, iz)];
        return g.x * fx + g.y * fy + g.z * fz;
    }
    static float SmoothStep(float t) { return t * t * (3.0f - 2.0f * t); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * t; }

    // Refills the gradients from a generator seeded with `seed`; no sampling may run meanwhile.
    // They are filled from the clock once before main.
    static void FillTables(std::uint32_t seed);

private:
    static std::array<engine::Vector3, SIZE> gradient;  // unit directions, uniformly random
    static const std::array<std::int16_t, SIZE> perm;   // a fixed shuffle of 0..255
};

}  // namespace voxisle

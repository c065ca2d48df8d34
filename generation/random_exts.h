#pragma once
// RandomExts: floats in a range from a standard-library generator, for the noise tables.

#include <random>

namespace voxisle {

class RandomExts {
public:
    using Generator = std::mt19937;

    // min + (max - min) * t, t uniform in [0, 1) with 24 bits, so it stays below 1 as a float.
    static float NextFloat(Generator& rnd, float min, float max) {
        const float t = static_cast<float>(rnd() >> 8) * (1.0f / 16777216.0f);
        return min + (max - min) * t;
    }
    static float NextFloat(Generator& rnd, float max) { return NextFloat(rnd, 0.0f, max); }
    static int Next(Generator& rnd, int count) {  // uniform in [0, count) for count a power of 2
        return static_cast<int>(rnd() % static_cast<unsigned>(count));
    }
};

}  // namespace voxisle

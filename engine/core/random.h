#pragma once
// The engine's random generator (xorshift128), one shared state for the main thread. Seeded from
// the clock at start; InitState or SetState make a sequence repeatable.

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

class Random {
public:
    struct State {
        std::uint32_t s0, s1, s2, s3;
        friend bool operator==(const State&, const State&) = default;
    };

    static void InitState(std::uint32_t seed);  // expands the seed into a (never all-zero) state
    static State GetState();                    // to save a sequence position...
    static void SetState(State state);          // ...and replay from it

    // Uniform in [minInclusive, maxExclusive) without modulo bias; minInclusive when max <= min.
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);  // uniform in the closed range
    static float Value();                                        // uniform in [0, 1], both included
    static Vector3 InsideUnitSphere();                           // uniform, length <= 1
};

}  // namespace engine

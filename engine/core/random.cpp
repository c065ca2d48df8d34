#include "engine/core/random.h"

#include <chrono>
#include <cmath>
#include <limits>

namespace engine {
namespace {

Random::State Expand(std::uint32_t seed) {
    // The multiplier is the usual Mersenne Twister initialiser; the +1 keeps a zero seed from
    // producing the all-zero state, from which xorshift never leaves.
    Random::State state{};
    state.s0 = seed;
    state.s1 = state.s0 * 1812433253u + 1u;
    state.s2 = state.s1 * 1812433253u + 1u;
    state.s3 = state.s2 * 1812433253u + 1u;
    return state;
}

Random::State& Current() {
    static Random::State state = Expand(
        static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    return state;
}

std::uint32_t Next() {
    Random::State& s = Current();
    std::uint32_t t = s.s0 ^ (s.s0 << 11);
    s.s0 = s.s1;
    s.s1 = s.s2;
    s.s2 = s.s3;
    s.s3 = s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8);
    return s.s3;
}

// 23 bits fit a float's mantissa exactly, so dividing by the largest gives both 0 and 1.
constexpr std::uint32_t VALUE_BITS = 0x7FFFFF;

}  // namespace

void Random::InitState(std::uint32_t seed) { Current() = Expand(seed); }
Random::State Random::GetState() { return Current(); }
void Random::SetState(State state) { Current() = state; }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Draws below the threshold would favour the low residues; 2^32 - threshold is a multiple
    // of span, so rejecting them leaves every residue equally likely.
    std::uint32_t threshold = (0u - span) % span;
    std::uint32_t draw = Next();
    while (draw < threshold) draw = Next();
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + draw % span);
}

float Random::Range(float minInclusive, float maxInclusive) {
    // lerp is exact at both ends and monotonic, so rounding never leaves the closed range.
    return std::lerp(minInclusive, maxInclusive, Value());
}

float Random::Value() {
    return static_cast<float>(Next() & VALUE_BITS) / static_cast<float>(VALUE_BITS);
}

Vector3 Random::InsideUnitSphere() {
    // Rejection from the cube keeps the density uniform; about half of the draws are kept.
    while (true) {
        Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
    }
}

}  // namespace engine

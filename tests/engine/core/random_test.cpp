/*
 * Pins down the random generator: its exact seeding and recurrence, replay from a seed or a saved
 * state, and the bounds and spread of each kind of draw. The generator is one global state that
 * every draw advances, so each test seeds or sets it first and its results are then repeatable.
 * Some tests set the four state words by hand to force a chosen output.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace engine {
namespace {

// Mixes the three kinds of draw, giving 3 * count values, so a replay matches only if each kind
// advances the shared state identically. Integers up to 1000 in size convert to float exactly.
std::vector<float> Draws(int count) {
    std::vector<float> draws;
    for (int i = 0; i < count; ++i) {
        draws.push_back(static_cast<float>(Random::Range(-1000, 1000)));
        draws.push_back(Random::Value());
        draws.push_back(Random::InsideUnitSphere().y);
    }
    return draws;
}

TEST(RandomTest, SeedExpandsIntoTheDocumentedState) {
    Random::InitState(42);
    EXPECT_EQ(Random::GetState(), (Random::State{42u, 3107752595u, 1225807616u, 4076950273u}));
}

TEST(RandomTest, FollowsTheXorshift128Recurrence) {
    // The first output of the reference xorshift128 state is 3701687786; over the full int span
    // Range returns it offset by INT_MIN.
    Random::SetState({123456789u, 362436069u, 521288629u, 88675123u});
    // 3701687786 - 2147483648 = 1554204138. The LL suffix keeps the sum in 64 bits until it fits
    // an int.
    EXPECT_EQ(Random::Range(INT_MIN, INT_MAX), static_cast<int>(3701687786LL + INT_MIN));
}

TEST(RandomTest, SameSeedGivesSameSequenceAndOtherSeedsDiffer) {
    Random::InitState(7);
    std::vector<float> first = Draws(200);
    Random::InitState(7);
    EXPECT_EQ(Draws(200), first);
    Random::InitState(8);
    EXPECT_NE(Draws(200), first);
}

// An xorshift generator whose words are all zero yields zero forever, so seeding must avoid that
// state. Fifty draws from 1000 values should rarely repeat, and a stuck generator would give a
// single one.
TEST(RandomTest, ZeroSeedDoesNotStick) {
    Random::InitState(0);
    EXPECT_NE(Random::GetState(), (Random::State{0, 0, 0, 0}));
    std::set<int> seen;
    for (int i = 0; i < 50; ++i) seen.insert(Random::Range(0, 1000));
    EXPECT_GT(seen.size(), 30u);
}

TEST(RandomTest, RestoredStateReplaysTheSequence) {
    Random::InitState(1234);
    // Moves away from the seed, so the saved state lies in the middle of a sequence.
    Draws(10);
    Random::State saved = Random::GetState();
    std::vector<float> after = Draws(100);
    Random::SetState(saved);
    EXPECT_EQ(Draws(100), after);
}

struct IntRangeCase {
    int min, max;
    int expectedDistinct;  // every value of a small range should turn up in 4000 draws
};

TEST(RandomTest, IntRangeExcludesMaxAndCoversTheRange) {
    const IntRangeCase cases[] = {
        {-4, 4, 8},
        {0, 1, 1},
        {0, 2, 2},
        {-10, -7, 3},
        {5, 5, 1},
        {7, 3, 1},
        {INT_MIN, INT_MAX, 0},
        {INT_MAX - 1, INT_MAX, 1},
    };
    Random::InitState(99);
    for (const IntRangeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "[" << c.min << ", " << c.max << ")");
        std::set<int> seen;
        for (int i = 0; i < 4000; ++i) {
            int value = Random::Range(c.min, c.max);
            // An empty range such as [5, 5) or a reversed one such as [7, 3) returns min.
            if (c.max <= c.min) {
                ASSERT_EQ(value, c.min);
            } else {
                ASSERT_GE(value, c.min);
                ASSERT_LT(value, c.max);
            }
            seen.insert(value);
        }
        // Zero marks the full int span, where the number of distinct values cannot be predicted.
        if (c.expectedDistinct > 0) {
            EXPECT_EQ(seen.size(), static_cast<size_t>(c.expectedDistinct));
        }
    }
}

TEST(RandomTest, FloatRangeStaysInsideTheClosedRange) {
    const std::pair<float, float> cases[] = {
        {-2.5f, 2.5f}, {0.0f, 0.001f}, {3.0f, 3.0f}, {-1e6f, 1e6f}, {0.1f, 0.3f}};
    Random::InitState(5);
    for (auto [min, max] : cases) {
        SCOPED_TRACE(testing::Message() << "[" << min << ", " << max << "]");
        for (int i = 0; i < 4000; ++i) {
            float value = Random::Range(min, max);
            ASSERT_GE(value, min);
            ASSERT_LE(value, max);
        }
    }
}

TEST(RandomTest, ValueReachesBothEndsExactly) {
    // With s0 = 0 the next output is s3 ^ (s3 >> 19): 0 for s3 = 0 and 0x7FFFFF for 0x7FFFF0,
    // the extreme 23-bit draws.
    Random::SetState({0, 1, 2, 0});
    EXPECT_EQ(Random::Value(), 0.0f);
    // 0x7FFFF0 >> 19 is 0xF, which fills the four low zero bits and gives 0x7FFFFF.
    Random::SetState({0, 1, 2, 0x7FFFF0});
    EXPECT_EQ(Random::Value(), 1.0f);
    // The previous draw advanced the state, so it is set again to force the top value.
    Random::SetState({0, 1, 2, 0x7FFFF0});
    EXPECT_EQ(Random::Range(-3.0f, 0.7f), 0.7f);
}

TEST(RandomTest, InsideUnitSphereIsUniformInTheBall) {
    Random::InitState(2024);
    const int count = 8000;
    int insideHalf = 0;
    Vector3 sum(0.0f);
    for (int i = 0; i < count; ++i) {
        Vector3 p = Random::InsideUnitSphere();
        float length = glm::length(p);
        // The slack allows for rounding when the length is computed.
        ASSERT_LE(length, 1.0f + 1e-6f);
        if (length <= 0.5f) ++insideHalf;
        sum += p;
    }
    // A uniform ball holds 1/8 of its points within half the radius, and is centred.
    EXPECT_NEAR(static_cast<double>(insideHalf) / count, 0.125, 0.02);
    EXPECT_LT(glm::length(sum / static_cast<float>(count)), 0.05f);
}

}  // namespace
}  // namespace engine

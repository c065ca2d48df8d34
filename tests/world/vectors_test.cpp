/*
 * Pins down the arithmetic of the integer vectors Vector2i and Vector3i: building them from float
 * vectors, dividing, hashing, comparing, converting back to floats and printing. The inputs lean
 * on negative numbers and exact halves, where rounding and shifting rules give different answers.
 * The tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <array>
#include <concepts>
#include <unordered_set>

#include "engine/core/math.h"
#include "world/vector2i.h"
#include "world/vector3i.h"

namespace voxisle {
namespace {

TEST(Vectors, FloatsRoundPerComponentWithHalvesToEven) {
    struct Case {
        float v;
        int floor, ceil, round;
    };
    // The halves tell the rounding rules apart: 2.5 goes down to 2 and 3.5 up to 4, while rounding
    // away from zero would turn 2.5 into 3. The negative rows separate floor from truncation, as
    // -0.5 floors to -1.
    const Case cases[] = {
        {2.5f, 2, 3, 2}, {3.5f, 3, 4, 4},  {-2.5f, -3, -2, -2},  {-0.5f, -1, 0, 0},
        {0.5f, 0, 1, 0}, {1.49f, 1, 2, 1}, {-1.51f, -2, -1, -2}, {7.0f, 7, 7, 7},
    };
    // Offsetting y and z by an even amount keeps the tie-breaking parity while telling the
    // components apart.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        const engine::Vector3 v3(c.v, c.v + 10, c.v - 10);
        EXPECT_EQ(Vector3i::Floor(v3), Vector3i(c.floor, c.floor + 10, c.floor - 10));
        EXPECT_EQ(Vector3i::Ceil(v3), Vector3i(c.ceil, c.ceil + 10, c.ceil - 10));
        EXPECT_EQ(Vector3i::Round(v3), Vector3i(c.round, c.round + 10, c.round - 10));
        const engine::Vector2 v2(c.v, c.v + 10);
        EXPECT_EQ(Vector2i::Floor(v2), Vector2i(c.floor, c.floor + 10));
        EXPECT_EQ(Vector2i::Ceil(v2), Vector2i(c.ceil, c.ceil + 10));
        EXPECT_EQ(Vector2i::Round(v2), Vector2i(c.round, c.round + 10));
    }
}

TEST(Vectors, IntegerDivisionTruncatesTowardZero) {
    // -3 / 2 gives -1 here, where a flooring division would give -2.
    EXPECT_EQ(Vector3i(-3, 3, 0) / 2, Vector3i(-1, 1, 0));
    EXPECT_EQ(Vector3i(-7, 7, -7).Div(Vector3i(2, -2, -2)), Vector3i(-3, -3, 3));
    EXPECT_EQ(Vector2i(-3, 3) / 2, Vector2i(-1, 1));
    EXPECT_EQ(Vector2i(-7, 7).Div(Vector2i(2, -2)), Vector2i(-3, -3));
}

TEST(Vectors, HashCodesShiftYLeftAndZRightArithmetically) {
    // y is shifted left by two and z right by two: 2 becomes 8, 3 becomes 0, and the XOR with x is
    // 9.
    EXPECT_EQ(Vector3i(1, 2, 3).GetHashCode(), 1 ^ 8 ^ 0);
    EXPECT_EQ(Vector3i(0, -1, 0).GetHashCode(), -4);
    // An arithmetic shift keeps the sign, so -5 >> 2 is -2; a logical shift would yield a large
    // positive number.
    EXPECT_EQ(Vector3i(0, 0, -5).GetHashCode(), -2);
    EXPECT_EQ(Vector2i(3, -1).GetHashCode(), 3 ^ -4);

    const std::unordered_set<Vector3i> cells(Vector3i::directions.begin(),
                                             Vector3i::directions.end());
    EXPECT_EQ(cells.size(), 6u);
    EXPECT_TRUE(cells.contains(Vector3i::up));
    EXPECT_FALSE(cells.contains(Vector3i::zero));
}

TEST(Vectors, DirectionsListNeighboursLeftRightBackForwardDownUp) {
    const std::array<Vector3i, 6> expected{Vector3i(-1, 0, 0), Vector3i(1, 0, 0),
                                           Vector3i(0, 0, -1), Vector3i(0, 0, 1),
                                           Vector3i(0, -1, 0), Vector3i(0, 1, 0)};
    EXPECT_EQ(Vector3i::directions, expected);
}

TEST(Vectors, EqualityNeedsTheSameTypeAndFloatsKeepComponents) {
    static_assert(!std::equality_comparable_with<Vector3i, Vector2i>);
    // Leaving out the third argument means z is 0.
    EXPECT_EQ(Vector3i(1, 2), Vector3i(1, 2, 0));
    EXPECT_NE(Vector3i(1, 2, 0), Vector3i(1, 2, 1));

    const engine::Vector3 f3 = Vector3i(1, -2, 3);
    EXPECT_EQ(f3, engine::Vector3(1, -2, 3));
    const engine::Vector2 f2 = Vector2i(-4, 5);
    EXPECT_EQ(f2, engine::Vector2(-4, 5));
}

TEST(Vectors, TextFormsWriteComponentsInOrder) {
    EXPECT_EQ(Vector3i(-1, 2, 3).ToString(), "Vector3i(-1 2 3)");
    EXPECT_EQ(Vector2i(4, -5).ToString(), "Vector2i(4 -5)");
}

}  // namespace
}  // namespace voxisle

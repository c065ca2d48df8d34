/*
 * These tests build boxes from corners or from centre and size, move them and turn them about the
 * cell centre, then compare the resulting corners. Exact comparison serves values that binary
 * floats hold exactly, while decimals such as 0.2 go through a tolerance of 1e-6.
 */
#include "world/box.h"

#include <gtest/gtest.h>

namespace voxisle {
namespace {

using engine::Vector3;

void ExpectNear(const Box& actual, const Box& expected) {
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(actual.min[axis], expected.min[axis], 1e-6f) << "min " << axis;
        EXPECT_NEAR(actual.max[axis], expected.max[axis], 1e-6f) << "max " << axis;
    }
}

TEST(BoxTest, CentreAndSizeBuildTheSameBoxAsCorners) {
    EXPECT_EQ(Box::CenterSize({0.5f, 0.25f, 0.5f}, {1, 0.5f, 1}),
              Box::MinMax({0, 0, 0}, {1, 0.5f, 1}));
    // Half the size goes to each side of the centre: z 0.9 with size 0.2 gives 0.8 ... 1.
    ExpectNear(Box::Center(0.5f, 1, 0.9f).SetSize(1, 2, 0.2f),
               Box::MinMax({0, 0, 0.8f}, {1, 2, 1}));
}

TEST(BoxTest, MovingTheCentreKeepsTheSize) {
    Box box = Box::MinMax({0, 0, 0}, {1, 2, 0.5f});
    box.SetCenter({3, 3, 3});
    EXPECT_EQ(box, Box::MinMax({2.5f, 2, 2.75f}, {3.5f, 4, 3.25f}));
}

struct TurnCase {
    BlockDirection dir;
    Box expected;
};

class BoxTurnTest : public testing::TestWithParam<TurnCase> {};

// A door-like slab against the front of the cell; the turn keeps y and re-sorts x and z.
TEST_P(BoxTurnTest, TurnsAboutTheCellCentre) {
    const Box slab = Box::MinMax({0, 0, 0.8f}, {1, 2, 1});
    const Box turned = Box::TransformBox(slab, GetParam().dir);
    // Backward sends z 0.8 to 0.2 and z 1 to 0, so the corners must be re-sorted to keep min below
    // max.
    ExpectNear(turned, GetParam().expected);
    const Vector3 cell{10, 20, 30};
    // Turning and placing in one call must equal turning first and moving to the cell afterwards,
    // so the pivot travels with the cell.
    ExpectNear(Box::TransformBox(slab, cell, GetParam().dir), Box::TransformBox(turned, cell));
}

INSTANTIATE_TEST_SUITE_P(
    AllDirections, BoxTurnTest,
    testing::Values(TurnCase{BlockDirection::Forward, Box::MinMax({0, 0, 0.8f}, {1, 2, 1})},
                    TurnCase{BlockDirection::Right, Box::MinMax({0.8f, 0, 0}, {1, 2, 1})},
                    TurnCase{BlockDirection::Backward, Box::MinMax({0, 0, 0}, {1, 2, 0.2f})},
                    TurnCase{BlockDirection::Left, Box::MinMax({0, 0, 0}, {0.2f, 2, 1})}));

}  // namespace
}  // namespace voxisle

// Exact ray tests of the shapes smaller than a cell, and the slab test they are made of.

#include "player/shape_intersection.h"

#include <gtest/gtest.h>

#include <vector>

#include "blocks/door_block.h"
#include "player/box_intersection.h"
#include "player_world.h"

namespace voxisle {
namespace {

struct SlabCase {
    engine::Vector3 origin, direction;
    float expected;
};

class SlabTest : public ::testing::TestWithParam<SlabCase> {};

TEST_P(SlabTest, EntryOrExitOrMiss) {
    const SlabCase c = GetParam();
    const Box unit = Box::MinMax(engine::Vector3(0.0f), engine::Vector3(1.0f));
    EXPECT_FLOAT_EQ(BoxIntersection::BoxRayIntersection(unit, engine::Ray{c.origin, c.direction}),
                    c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    UnitBox, SlabTest,
    ::testing::Values(SlabCase{{0.5f, 0.5f, -1}, {0, 0, 1}, 1.0f},
                      SlabCase{{0.5f, 0.5f, 0.5f}, {0, 0, 1}, 0.5f},  // inside: the exit
                      SlabCase{{0.5f, 0.5f, 2}, {0, 0, 1}, -1.0f},
                      // a zero component with the origin on the box's plane: no 0 / 0
                      SlabCase{{0.0f, 0.5f, -1}, {0, 0, 1}, 1.0f},
                      SlabCase{{1.0f, 1.0f, -1}, {-0.0f, -0.0f, 1}, 1.0f},
                      // a zero component outside the slab: a miss
                      SlabCase{{1.5f, 0.5f, -1}, {0, 0, 1}, -1.0f},
                      SlabCase{{0.5f, 0.5f, 0.5f}, {0, 0, 0}, -1.0f}));

TEST(BoxFoldTest, KeepsTheNearerOfAPreviousResultAndThisBox) {
    const engine::Ray ray{{0.5f, 0.5f, -1}, {0, 0, 1}};
    const Box box = Box::MinMax({0, 0, 2}, {1, 1, 3});  // hit at 3
    EXPECT_FLOAT_EQ(BoxIntersection::BoxRayIntersection(box, ray, -1), 3);
    EXPECT_FLOAT_EQ(BoxIntersection::BoxRayIntersection(box, ray, 1.5f), 1.5f);
    EXPECT_FLOAT_EQ(BoxIntersection::BoxRayIntersection(box, ray, 5), 3);
    const Box behind = Box::MinMax({0, 0, -3}, {1, 1, -2});
    EXPECT_FLOAT_EQ(BoxIntersection::BoxRayIntersection(behind, ray, 2), 2);
}

TEST(StairIntersectionTest, TheUpperStepTurnsWithTheStair) {
    // Turned Right, the upper step (own z < 0.5) lies on the cell's x < 0.5 half.
    const Vector3i pos(5, 5, 5);
    const engine::Ray upperHalfAlongZ{{5.25f, 5.75f, 3}, {0, 0, 1}};
    const engine::Ray otherHalfAlongZ{{5.75f, 5.75f, 3}, {0, 0, 1}};
    EXPECT_FLOAT_EQ(
        StairIntersection::StairRayIntersection(pos, BlockDirection::Right, upperHalfAlongZ), 2);
    EXPECT_FLOAT_EQ(
        StairIntersection::StairRayIntersection(pos, BlockDirection::Right, otherHalfAlongZ), -1);
    EXPECT_FLOAT_EQ(
        StairIntersection::StairRayIntersection(pos, BlockDirection::Forward, otherHalfAlongZ), 2);
}

TEST(DoorIntersectionTest, TheSlabIsHitFromEitherPartAndSwingsWhenOpen) {
    test::PlayerWorld world;
    world.Floor(5, 0, 12);
    world.Edit({5, 5, 5}, "Door");
    const DataBlock main = world.map->GetBlock(Vector3i(5, 5, 5));
    const DataBlock upper = world.map->GetBlock(Vector3i(5, 6, 5));
    const engine::Ray lower{{5.5f, 5.5f, 3}, {0, 0, 1}}, high{{5.5f, 6.5f, 3}, {0, 0, 1}};
    const float slab = 5 + 1 - 0.09375f - 3;  // the closed slab against the cell's +z face
    EXPECT_NEAR(DoorIntersection::DoorRayIntersection(main, {5, 5, 5}, lower), slab, 1e-5f);
    EXPECT_NEAR(DoorIntersection::DoorRayIntersection(upper, {5, 6, 5}, high), slab, 1e-5f);
    DoorBlock::Toggle({5, 6, 5});
    const DataBlock open = world.map->GetBlock(Vector3i(5, 5, 5));
    // Open, the left-hand slab stands along the +x side: the same ray now passes it by.
    EXPECT_EQ(DoorIntersection::DoorRayIntersection(open, {5, 5, 5}, lower), -1);
    EXPECT_GT(DoorIntersection::DoorRayIntersection(open, {5, 5, 5},
                                                    engine::Ray{{5.95f, 5.5f, 3}, {0, 0, 1}}),
              0);
}

TEST(FenceIntersectionTest, BarsOnlyTowardsConnectedNeighbours) {
    test::PlayerWorld world;
    world.Set({5, 5, 5}, "Fence");
    const engine::Ray barRay{{5.8f, 5.75f, 3}, {0, 0, 1}};  // beside the post, at bar height
    const DataBlock fence = world.map->GetBlock(Vector3i(5, 5, 5));
    EXPECT_EQ(FenceIntersection::FenceRayIntersection(fence, {5, 5, 5}, barRay), -1);
    world.Set({6, 5, 5}, "Rock");  // a neighbour on +x: bars from the post to x = 1
    EXPECT_NEAR(FenceIntersection::FenceRayIntersection(fence, {5, 5, 5}, barRay), 2.45f, 1e-5f);
    // Between the bars the ray still passes.
    EXPECT_EQ(FenceIntersection::FenceRayIntersection(fence, {5, 5, 5},
                                                      engine::Ray{{5.8f, 5.55f, 3}, {0, 0, 1}}),
              -1);
    // The post itself.
    EXPECT_NEAR(FenceIntersection::FenceRayIntersection(fence, {5, 5, 5},
                                                        engine::Ray{{5.5f, 5.1f, 3}, {0, 0, 1}}),
                2.4f, 1e-5f);
}

TEST(MeshIntersectionTest, BothWindingsAndTheSharedDiagonalAreHit) {
    // A unit square in the plane z = 0.5 as two triangles, given in both windings.
    const std::vector<engine::Vector3> v{{0, 0, 0.5f}, {1, 0, 0.5f}, {1, 1, 0.5f}, {0, 1, 0.5f}};
    const std::vector<int> front{0, 1, 2, 0, 2, 3}, back{0, 2, 1, 0, 3, 2};
    for (const auto* indices : {&front, &back}) {
        for (const engine::Vector3 at :
             {engine::Vector3(0.3f, 0.6f, -1), engine::Vector3(0.5f, 0.5f, -1),  // on the diagonal
              engine::Vector3(0.25f, 0.25f, -1)}) {
            EXPECT_FLOAT_EQ(
                MeshIntersection::Intersection(v, *indices, {0, 0, 0}, BlockDirection::Forward,
                                               engine::Ray{at, {0, 0, 1}}),
                1.5f)
                << at.x << " " << at.y;
        }
    }
    // Outside the square, and a ray parallel to its plane.
    EXPECT_EQ(MeshIntersection::Intersection(v, front, {0, 0, 0}, BlockDirection::Forward,
                                             engine::Ray{{1.2f, 0.5f, -1}, {0, 0, 1}}),
              -1);
    EXPECT_EQ(MeshIntersection::Intersection(v, front, {0, 0, 0}, BlockDirection::Forward,
                                             engine::Ray{{0.5f, 0.5f, -1}, {1, 0, 0}}),
              -1);
}

TEST(MeshIntersectionTest, TrailingIndicesThatMakeNoTriangleAreIgnored) {
    const std::vector<engine::Vector3> v{{0, 0, 0.5f}, {1, 0, 0.5f}, {1, 1, 0.5f}};
    const std::vector<int> indices{0, 1, 2, 2, 1};  // five: one triangle and two left over
    EXPECT_FLOAT_EQ(MeshIntersection::Intersection(v, indices, {2, 0, 0}, BlockDirection::Forward,
                                                   engine::Ray{{2.7f, 0.3f, -1}, {0, 0, 1}}),
                    1.5f);
    const std::vector<int> outOfRange{0, 1, 7};
    EXPECT_EQ(MeshIntersection::Intersection(v, outOfRange, {0, 0, 0}, BlockDirection::Forward,
                                             engine::Ray{{0.7f, 0.3f, -1}, {0, 0, 1}}),
              -1);
}

TEST(MeshIntersectionTest, TheShippedModelIsHitByItsTrianglesTurnedWithTheCell) {
    test::PlayerWorld world;
    world.Set({5, 5, 5}, "Stool");
    const DataBlock stool = world.map->GetBlock(Vector3i(5, 5, 5));
    const float down = MeshIntersection::MeshRayIntersection(
        stool, {5, 5, 5}, engine::Ray{{5.5f, 8, 5.5f}, {0, -1, 0}});
    EXPECT_GT(down, 2);  // somewhere on the seat, inside the cell
    EXPECT_LT(down, 3);
}

}  // namespace
}  // namespace voxisle

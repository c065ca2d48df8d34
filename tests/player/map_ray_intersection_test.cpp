// The cell walk of the view ray: order and distances, ties, flags, the limit, rays that start
// inside or on the edge of a cell, and directions that would never end.

#include "player/map_ray_intersection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "player_world.h"

namespace voxisle {
namespace {

struct Hit {
    DataBlock block;
    float distance;
    Vector3i pos, prevPos;
};

Hit Cast(engine::Vector3 origin, engine::Vector3 direction, float limit, bool pickFluid = false,
         bool pickNotSolid = false) {
    Hit hit{{}, limit, {}, {}};
    hit.block =
        MapRayIntersection::Raycast(*Map::instance(), engine::Ray{origin, direction}, hit.distance,
                                    hit.pos, hit.prevPos, pickFluid, pickNotSolid);
    return hit;
}

struct DownCase {
    int cubeY;
    bool hit;
    float distance;
    Vector3i pos, prevPos;
};

class RayDownTest : public ::testing::TestWithParam<DownCase> {};

TEST_P(RayDownTest, PassesEmptyCellsAndStopsAtTheCubeOrTheLimit) {
    test::PlayerWorld world;
    const DownCase c = GetParam();
    world.Set({0, c.cubeY, 0}, "Rock");
    const Hit hit = Cast({0.5f, 20.5f, 0.5f}, {0, -1, 0}, 10);
    EXPECT_EQ(hit.block.IsEmpty(), !c.hit);
    EXPECT_FLOAT_EQ(hit.distance, c.distance);
    EXPECT_EQ(hit.pos, c.pos);
    EXPECT_EQ(hit.prevPos, c.prevPos);
}

INSTANTIATE_TEST_SUITE_P(Cubes, RayDownTest,
                         ::testing::Values(DownCase{15, true, 4.5f, {0, 15, 0}, {0, 16, 0}},
                                           DownCase{10, true, 9.5f, {0, 10, 0}, {0, 11, 0}},
                                           // entered at 10.5, not below the limit: not tested
                                           DownCase{9, false, 10.5f, {0, 9, 0}, {0, 10, 0}}));

TEST(MapRayIntersectionTest, TiesStepXBeforeYBeforeZ) {
    test::PlayerWorld world;
    // Along the diagonal every boundary is a tie: from (10, 10, 10) the walk goes x, y, z.
    world.Set({11, 11, 11}, "Rock");
    const Hit hit = Cast({10.5f, 10.5f, 10.5f}, glm::normalize(engine::Vector3(1, 1, 1)), 10);
    ASSERT_FALSE(hit.block.IsEmpty());
    EXPECT_EQ(hit.pos, Vector3i(11, 11, 11));
    EXPECT_EQ(hit.prevPos, Vector3i(11, 11, 10));
    // The cells passed on the way: (11, 10, 10), then (11, 11, 10); a block in the first is hit.
    world.Set({11, 10, 10}, "Rock");
    const Hit first = Cast({10.5f, 10.5f, 10.5f}, glm::normalize(engine::Vector3(1, 1, 1)), 10);
    EXPECT_EQ(first.pos, Vector3i(11, 10, 10));
    EXPECT_EQ(first.prevPos, Vector3i(10, 10, 10));
}

TEST(MapRayIntersectionTest, AnAxisParallelRayStaysInItsRow) {
    test::PlayerWorld world;
    world.Set({13, 11, 10}, "Rock");  // beside the row: never reached
    world.Set({16, 10, 10}, "Rock");
    const Hit hit = Cast({10.5f, 10.5f, 10.5f}, {1, 0, 0}, 10);
    EXPECT_EQ(hit.pos, Vector3i(16, 10, 10));
    EXPECT_FLOAT_EQ(hit.distance, 5.5f);
}

TEST(MapRayIntersectionTest, NegativeZeroComponentsActAsZeroAndEveryWalkEnds) {
    test::PlayerWorld world;
    world.Set({6, 10, 10}, "Rock");
    // -0 in y and z: the walk must go straight along -x.
    const Hit hit = Cast({10.5f, 10.5f, 10.5f}, {-1, -0.0f, -0.0f}, 10);
    EXPECT_EQ(hit.pos, Vector3i(6, 10, 10));
    EXPECT_EQ(hit.prevPos, Vector3i(7, 10, 10));
    EXPECT_FLOAT_EQ(hit.distance, 3.5f);
    // Every axis -0, or no direction at all: nothing is hit and the walk stops.
    for (engine::Vector3 none : {engine::Vector3(-0.0f), engine::Vector3(0.0f)}) {
        const Hit miss = Cast({10.5f, 10.5f, 10.5f}, none, 10);
        EXPECT_TRUE(miss.block.IsEmpty());
        EXPECT_EQ(miss.pos, Vector3i(10, 10, 10));
    }
    const Hit nan = Cast({10.5f, 10.5f, 10.5f}, {NAN, 0, 1}, 10);
    EXPECT_TRUE(nan.block.IsEmpty());
}

TEST(MapRayIntersectionTest, AnEndlessLimitEndsOnceTheRayHasLeftTheMap) {
    test::PlayerWorld world;
    const float inf = std::numeric_limits<float>::infinity();
    const Hit up = Cast({10.5f, 250.5f, 10.5f}, {0, 1, 0}, inf);
    EXPECT_TRUE(up.block.IsEmpty());
    EXPECT_EQ(up.pos, Vector3i(10, 256, 10));
    EXPECT_EQ(up.prevPos, Vector3i(10, 255, 10));
    const Hit out =
        Cast({10.5f, 20.5f, 10.5f}, glm::normalize(engine::Vector3(-1, 0.1f, 0.3f)), inf);
    EXPECT_TRUE(out.block.IsEmpty());
    EXPECT_EQ(out.pos.x, -1);
    // From above the map a ray looking down still comes back in and hits.
    world.Set({10, 200, 10}, "Rock");
    EXPECT_EQ(Cast({10.5f, 300.5f, 10.5f}, {0, -1, 0}, inf).pos, Vector3i(10, 200, 10));
    EXPECT_TRUE(Cast({10.5f, 20.5f, 10.5f}, {1, 0, 0}, NAN).block.IsEmpty());
}

TEST(MapRayIntersectionTest, FlagsPickOrPassFluidsAndBlocksThatDoNotBlock) {
    test::PlayerWorld world;
    world.Set({5, 5, 5}, "Rock");
    world.Set({5, 6, 5}, "Water");
    world.Set({5, 7, 5}, "Flower");
    const engine::Vector3 eye(5.5f, 9.5f, 5.5f), down(0, -1, 0);
    EXPECT_EQ(Cast(eye, down, 10, false, false).pos, Vector3i(5, 5, 5));
    EXPECT_EQ(Cast(eye, down, 10, false, true).pos, Vector3i(5, 7, 5));
    world.Set({5, 7, 5}, "Water");
    EXPECT_EQ(Cast(eye, down, 10, true, false).pos, Vector3i(5, 7, 5));
    EXPECT_EQ(Cast(eye, down, 10, false, true).pos, Vector3i(5, 5, 5));
}

TEST(MapRayIntersectionTest, OnlyTheOriginCellIsInside) {
    test::PlayerWorld world;
    world.Set({5, 5, 5}, "Rock");
    world.Set({4, 5, 5}, "Rock");
    // From inside the cube the ray passes out of it and hits the next.
    const Hit inside = Cast({5.5f, 5.5f, 5.5f}, {-1, 0, 0}, 10);
    EXPECT_EQ(inside.pos, Vector3i(4, 5, 5));
    EXPECT_FLOAT_EQ(inside.distance, 0.5f);
    // From a whole x (the player stands on cell boundaries) the ray enters the block at once:
    // distance 0 is a hit, not a pass through to the block behind it.
    world.map->SetBlock(Vector3i(5, 5, 5), DataBlock());
    world.Set({3, 5, 5}, "Rock");
    const Hit edge = Cast({5.0f, 5.5f, 5.5f}, {-1, 0, 0}, 10);
    EXPECT_EQ(edge.pos, Vector3i(4, 5, 5));
    EXPECT_EQ(edge.prevPos, Vector3i(5, 5, 5));
    EXPECT_FLOAT_EQ(edge.distance, 0.0f);
}

TEST(MapRayIntersectionTest, ARayFromInsideAShapeHitsItWhereItLeaves) {
    test::PlayerWorld world;
    world.Set({5, 5, 5}, "Stairs");  // lower step y 5 ... 5.5
    const Hit hit = Cast({5.5f, 5.25f, 5.5f}, {0, 1, 0}, 10, false, true);
    ASSERT_FALSE(hit.block.IsEmpty());
    EXPECT_EQ(hit.pos, Vector3i(5, 5, 5));
    EXPECT_NEAR(hit.distance, 0.25f, 1e-5f);
}

TEST(MapRayIntersectionTest, ThroughTheStairsMissingHalfTheRayGoesOn) {
    test::PlayerWorld world;
    world.Set({5, 5, 5}, "Stairs");  // Forward: the upper step on z < 0.5 only
    world.Set({5, 5, 8}, "Rock");
    // Along +z at height 5.75 through the upper half: it meets the upper step.
    EXPECT_EQ(Cast({5.5f, 5.75f, 3.5f}, {0, 0, 1}, 10).pos, Vector3i(5, 5, 5));
    // Along +x at height 5.75 over the half without an upper step: on to nothing.
    const Hit pass = Cast({3.5f, 5.75f, 5.75f}, {1, 0, 0}, 5);
    EXPECT_TRUE(pass.block.IsEmpty());
    // Down onto that half: the lower step at 5.5.
    const Hit down = Cast({5.5f, 7.5f, 5.75f}, {0, -1, 0}, 5);
    EXPECT_EQ(down.pos, Vector3i(5, 5, 5));
    EXPECT_FLOAT_EQ(down.distance, 2.0f);
}

TEST(MapRayIntersectionTest, AShapeHitBeyondTheLimitIsNotTaken) {
    test::PlayerWorld world;
    // Turned Backward the upper step lies on the cell's z > 0.5 half: entered at 9.5 but hit at
    // 10.0, which a limit of 9.8 does not reach.
    world.Set({5, 5, 15}, "Stairs", BlockDirection::Backward);
    const Hit near = Cast({5.5f, 5.75f, 5.5f}, {0, 0, 1}, 9.8f);
    EXPECT_TRUE(near.block.IsEmpty());
    const Hit far = Cast({5.5f, 5.75f, 5.5f}, {0, 0, 1}, 10.5f);
    EXPECT_FALSE(far.block.IsEmpty());
    EXPECT_NEAR(far.distance, 10.0f, 1e-5f);
}

TEST(MapRayIntersectionTest, AShapeHitBeyondItsCellIsNotTakenForIt) {
    test::PlayerWorld world;
    world.Floor(5, 0, 12);
    world.Edit({5, 5, 5}, "Door");  // the slab stands on the +z side of both cells
    // Up through the lower cell's open part towards the slab's upper half in the cell above:
    // the lower cell is not hit there; the upper cell, which the ray then enters, is.
    const engine::Vector3 origin(5.5f, 5.2f, 5.5f);
    const engine::Vector3 towards = glm::normalize(engine::Vector3(5.5f, 6.6f, 5.95f) - origin);
    const Hit hit = Cast(origin, towards, 10, false, true);
    ASSERT_FALSE(hit.block.IsEmpty());
    EXPECT_EQ(hit.pos, Vector3i(5, 6, 5));
    EXPECT_EQ(hit.prevPos, Vector3i(5, 5, 5));
}

}  // namespace
}  // namespace voxisle

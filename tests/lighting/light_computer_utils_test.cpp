/*
 * Checks the building blocks of light spreading: steps between neighbouring cells, the opposite
 * side, the queue, the brightest neighbour, and the spread and removal loops. A LightPoint carries
 * a cell index, a direction and a light value; the step functions move it and the loops take such
 * points from a LightQueue. The first three tests need no world because they work on coordinates
 * alone. The last two store light in the glow lightmap of an empty test world, where each step
 * costs 1.
 */
#include "lighting/light_computer_utils.h"

#include <gtest/gtest.h>

#include "lighting/glow_lightmap.h"
#include "support/test_world.h"

namespace voxisle {
namespace {

TEST(LightComputerUtilsTest, StepsCrossChunkBordersAndStopAtTheMapsEdge) {
    struct Case {
        const char* what;
        LightPoint (*step)(LightPoint);
        Vector3i from, to;  // to is off the map when x is -1
        CubeSide dir;
    };
    // Chunks are 32 cells wide, so 31 to 32 and 63 to 64 change the chunk as well as the block
    // index. Front is towards higher z. A step off the map still sets the direction, but its index
    // fails Check.
    const Case cases[] = {
        {"right across a border",
         LightComputerUtils::ToRight,
         {31, 5, 5},
         {32, 5, 5},
         CubeSide::Right},
        {"left across a border",
         LightComputerUtils::ToLeft,
         {32, 5, 5},
         {31, 5, 5},
         CubeSide::Left},
        {"forward", LightComputerUtils::ToForward, {5, 5, 63}, {5, 5, 64}, CubeSide::Front},
        {"back", LightComputerUtils::ToBack, {5, 5, 64}, {5, 5, 63}, CubeSide::Back},
        {"up", LightComputerUtils::ToUp, {5, 31, 5}, {5, 32, 5}, CubeSide::Top},
        {"down", LightComputerUtils::ToDown, {5, 32, 5}, {5, 31, 5}, CubeSide::Bottom},
        {"off the left edge", LightComputerUtils::ToLeft, {0, 5, 5}, {-1, 0, 0}, CubeSide::Left},
        {"off the top", LightComputerUtils::ToUp, {5, 255, 5}, {-1, 0, 0}, CubeSide::Top},
        {"off the far edge",
         LightComputerUtils::ToForward,
         {5, 5, 1023},
         {-1, 0, 0},
         CubeSide::Front},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The step replaces the starting direction with the side it moved to and leaves the light
        // at 9; the cost of entering a cell is not taken here.
        const LightPoint p = c.step(LightPoint(c.from.x, c.from.y, c.from.z, CubeSide::Top, 9));
        EXPECT_EQ(p.dir, c.dir);
        EXPECT_EQ(p.light, 9);
        if (c.to.x < 0) {
            EXPECT_FALSE(p.index.Check());
        } else {
            EXPECT_EQ(p.index, WorldPosition::ToChunkAndBlockIndex(c.to));
        }
    }
}

TEST(LightComputerUtilsTest, InvertGivesTheOppositeSide) {
    const CubeSide pairs[][2] = {{CubeSide::Front, CubeSide::Back},
                                 {CubeSide::Right, CubeSide::Left},
                                 {CubeSide::Top, CubeSide::Bottom}};
    for (const auto& pair : pairs) {
        EXPECT_EQ(LightComputerUtils::Invert(pair[0]), pair[1]);
        EXPECT_EQ(LightComputerUtils::Invert(pair[1]), pair[0]);
    }
}

TEST(LightComputerUtilsTest, PointsOffTheMapAreNotQueued) {
    LightQueue list;
    LightComputerUtils::AddLightPoint(list, -1, 5, 5, CubeSide::Top, 7);
    LightComputerUtils::AddLightPoint(list, Vector3i(5, 256, 5), CubeSide::Top, 7);
    LightComputerUtils::AddLightPoint(list, 5, 5, 1024, CubeSide::Top, 7);
    EXPECT_TRUE(list.Empty());
    // The last cell of the map is accepted. Light is kept in eight bits, so 300 becomes 44.
    LightComputerUtils::AddLightPoint(list, 1023, 255, 1023, CubeSide::Left, 300);
    ASSERT_EQ(list.Size(), 1u);
    EXPECT_EQ(list.Pop(), LightPoint(1023, 255, 1023, CubeSide::Left, 300 & 0xFF));
}

// The brightest neighbour, pointed at the cell; the first of equal sides in CubeSide order.
TEST(LightComputerUtilsTest, TheBrightestNeighbourIsTurnedTowardsTheCell) {
    test::TestWorld world;
    GlowLightmap& glow = *GlowLightmap::instance();
    const Vector3i cell(40, 40, 40);
    // Up and down tie at 9, and up wins because Top comes before Bottom. The result is the upper
    // cell with direction Bottom, the way from it back to the cell.
    glow.SetLight(cell + Vector3i::right, 6);
    glow.SetLight(cell + Vector3i::up, 9);
    glow.SetLight(cell + Vector3i::down, 9);
    const LightPoint best = LightComputerUtils::GetMaxAdjacentLight(glow, cell);
    EXPECT_EQ(best.light, 9);
    EXPECT_EQ(best.index, WorldPosition::ToChunkAndBlockIndex(cell + Vector3i::up));
    EXPECT_EQ(best.dir, CubeSide::Bottom);
    // Three neighbours of this corner lie off the map and must be passed over. With the others
    // dark the result has light 0.
    EXPECT_EQ(LightComputerUtils::GetMaxAdjacentLight(glow, 0, 0, 0).light, 0);
    glow.SetLight(1, 0, 0, 4);
    const LightPoint corner = LightComputerUtils::GetMaxAdjacentLight(glow, 0, 0, 0);
    EXPECT_EQ(corner.light, 4);
    EXPECT_EQ(corner.dir, CubeSide::Left);
}

// A lit cell the removal meets keeps its light and spreads it back towards the cleared cell;
// a dimmer one is cleared and the removal goes on from it.
TEST(LightComputerUtilsTest, RemovalClearsWhatTheRemovedLightLitAndRefillsItFromTheRest) {
    test::TestWorld world;
    GlowLightmap& glow = *GlowLightmap::instance();
    const Vector3i a(40, 40, 40), b(46, 40, 40);  // two sources of 12 and 10 on a line
    glow.SetLight(a, 12);
    glow.SetLight(b, 10);
    LightQueue lightList, removeList;
    // The sources' own cells were set by hand above; the queue only starts the spread from them,
    // with the light they hold.
    LightComputerUtils::AddAllSides(lightList, WorldPosition::ToChunkAndBlockIndex(a), 12);
    LightComputerUtils::AddAllSides(lightList, WorldPosition::ToChunkAndBlockIndex(b), 10);
    LightComputerUtils::SpreadLight(glow, lightList);
    // Three cells from a the light is 12 - 3 = 9, more than the 10 - 3 = 7 from b. One cell
    // further both sources give 8.
    EXPECT_EQ(glow.GetLight(a + Vector3i(3, 0, 0)), 9);
    EXPECT_EQ(glow.GetLight(a + Vector3i(4, 0, 0)), 8);

    // The source's cell is cleared by hand, and its old light of 12 goes into the removal queue,
    // since the removal is measured against that value.
    glow.Clear(a);
    LightComputerUtils::AddAllSides(removeList, WorldPosition::ToChunkAndBlockIndex(a), 12);
    // Lit cells met on the way go into lightList, and the call also spreads them, so both queues
    // end empty and no SpreadLight call follows.
    LightComputerUtils::RemoveLight(glow, removeList, lightList);
    EXPECT_TRUE(removeList.Empty());
    EXPECT_TRUE(lightList.Empty());
    struct Case {
        int dx, expected;
    };
    // Only b is left, so the light is 10 minus the distance to x + 6: 10 - 6 = 4 in the cleared
    // cell and 10 - 7 = 3 beyond it. At -7 the distance is 13, so the 5 that a gave there has to
    // drop to 0.
    const Case cases[] = {{0, 4}, {1, 5}, {3, 7}, {5, 9}, {6, 10}, {-1, 3}, {-7, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        EXPECT_EQ(glow.GetLight(a + Vector3i(c.dx, 0, 0)), c.expected);
    }
}

}  // namespace
}  // namespace voxisle

#include "lighting/glow_light_computer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "support/test_world.h"

namespace voxisle {
namespace {

const Vector3i LAMP(300, 100, 300);  // far from the map's border and from the other tests' cells

// An empty world with a lamp, optionally inside a 21-wide box of water, plus blocks placed
// before the whole-map pass.
struct GlowWorld {
    // Declaration order matters: map is taken from world, and extra points at candle, so both must
    // be built after what they use.
    test::TestWorld world;
    test::TestKind<Block> candle{"Candle", false, 1};
    BlockSet extra{"Candles", {&candle}};
    Map& map = *world.map;
    GlowLightmap& glow = *GlowLightmap::instance();

    GlowWorld() { MapManager::instance()->SetBlockSet({&world.blockSet, &extra}); }
    // This runs before the members are destroyed, so the manager is back on the world's own set by
    // the time extra and candle go away.
    ~GlowWorld() { MapManager::instance()->SetBlockSet({&world.blockSet}); }

    void Fill(Vector3i min, Vector3i max, const Block* kind) {
        for (int x = min.x; x <= max.x; ++x) {
            for (int y = min.y; y <= max.y; ++y) {
                for (int z = min.z; z <= max.z; ++z) map.SetBlock(x, y, z, kind);
            }
        }
    }
    void Lit() { GlowLightComputer::ComputeMapLight(map, glow); }
    void Edit(Vector3i pos, const Block* kind) {
        // Recompute is given only the position, so the new block must be in the map before the
        // call.
        map.SetBlock(pos, kind);
        GlowLightComputer::Recompute(map, glow, pos);
    }
};

int Taxicab(Vector3i d) { return std::abs(d.x) + std::abs(d.y) + std::abs(d.z); }

TEST(GlowLightComputerTest, GlowFallsByOnePerCellOfAirAndTwoPerCellOfWater) {
    // The distances run from 0 to 16. In air, 14 cells leave 1, while 15 and 16 leave 0; in water,
    // 7 cells leave 1 and anything further is dark.
    const Vector3i offsets[] = {{0, 0, 0},   {1, 0, 0},  {0, -1, 0}, {0, 0, 1},
                                {2, 3, -1},  {-7, 0, 0}, {5, 5, 4},  {0, 14, 0},
                                {0, 0, -15}, {8, -7, 1}, {3, 0, 4},  {-1, -1, -1}};
    struct Case {
        const char* what;
        bool inWater;
        int cost;  // per cell entered
    };
    const Case cases[] = {{"in air", false, 1}, {"in water", true, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GlowWorld w;
        // The box reaches 20 cells each way, further than any offset. It also covers the lamp's
        // own cell, so the lamp has to be placed after it.
        if (c.inWater)
            w.Fill(LAMP - Vector3i(20, 20, 20), LAMP + Vector3i(20, 20, 20), &w.world.water);
        w.map.SetBlock(LAMP, &w.world.lamp);
        w.Lit();
        for (Vector3i d : offsets) {
            SCOPED_TRACE(d.ToString());
            const int distance = Taxicab(d);
            const int expected = distance == 0 ? 15 : std::max(15 - c.cost * distance, 0);
            EXPECT_EQ(w.glow.GetLight(LAMP + d), expected);
        }
    }
}

// The pass queues cells by their packed map index: a lamp in each far corner of the map lights
// the cells around it inside the map as one in the middle does.
TEST(GlowLightComputerTest, LampsInTheMapsCornersLightAsAnywhereElse) {
    struct Case {
        Vector3i lamp;
        Vector3i inward;  // +1 or -1 per axis, towards the inside of the map
    };
    const Case cases[] = {{{0, 0, 0}, {1, 1, 1}},
                          {{1023, 255, 1023}, {-1, -1, -1}},
                          {{1023, 0, 0}, {-1, 1, 1}},
                          {{0, 255, 1023}, {1, -1, -1}},
                          {{1023, 128, 512}, {-1, 1, 1}}};
    const Vector3i steps[] = {{0, 0, 0}, {1, 0, 0},  {0, 1, 0},  {0, 0, 1},
                              {3, 4, 5}, {13, 0, 1}, {0, 14, 0}, {7, 7, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lamp.ToString());
        GlowWorld w;
        w.map.SetBlock(c.lamp, &w.world.lamp);
        w.Lit();
        for (Vector3i d : steps) {
            const Vector3i p(c.lamp.x + c.inward.x * d.x, c.lamp.y + c.inward.y * d.y,
                             c.lamp.z + c.inward.z * d.z);
            SCOPED_TRACE(p.ToString());
            EXPECT_EQ(w.glow.GetLight(p), std::max(15 - Taxicab(d), 0));
        }
    }
}

// A wall of stone at x + 2, five cells square: nothing enters it, and light reaches the cell
// behind it by going round, 3 up, 3 across, 3 down.
TEST(GlowLightComputerTest, GlowGoesRoundAnOpaqueWall) {
    GlowWorld w;
    w.Fill(LAMP + Vector3i(2, -2, -2), LAMP + Vector3i(2, 2, 2), &w.world.stone);
    w.map.SetBlock(LAMP, &w.world.lamp);
    w.Lit();
    EXPECT_EQ(w.glow.GetLight(LAMP + Vector3i(1, 0, 0)), 14);
    EXPECT_EQ(w.glow.GetLight(LAMP + Vector3i(2, 0, 0)), 0);
    EXPECT_EQ(w.glow.GetLight(LAMP + Vector3i(3, 0, 0)), 15 - 9);
    // The cell just above the wall is 2 across and 3 up, so 5 steps away.
    EXPECT_EQ(w.glow.GetLight(LAMP + Vector3i(2, 3, 0)), 15 - 5);
}

TEST(GlowLightComputerTest, EditsLeaveTheLightOfTheCells) {
    // The order must match the kinds array below. LAMP_KIND is not called LAMP because that would
    // hide the position of the same name.
    enum Kind { EMPTY, STONE, WATER, LAMP_KIND, CANDLE };
    struct Case {
        const char* what;
        Vector3i pos;  // from the lamp
        Kind kind;
        Vector3i probe;  // from the lamp
        int expected;
    };
    // Each case starts from a lit lamp and makes one edit. Stone at x + 1 forces a detour of 4
    // steps to x + 2, so 15 - 4 = 11 where 13 stood before. The second lamp is 2 cells from its
    // probe and gives 13, more than the 11 from the first. At 20 cells the lamp's light has run
    // out, so a candle there shows only its own 1, which is used up before the next cell. The
    // border case puts a lamp at x = 0.
    const Case cases[] = {
        {"the lamp removed: all dark", {0, 0, 0}, EMPTY, {3, 0, 0}, 0},
        {"the lamp's cell dark too", {0, 0, 0}, EMPTY, {0, 0, 0}, 0},
        {"a second lamp", {6, 0, 0}, LAMP_KIND, {4, 0, 0}, 13},
        {"stone beside the lamp: dark itself", {1, 0, 0}, STONE, {1, 0, 0}, 0},
        {"stone beside the lamp: light goes round", {1, 0, 0}, STONE, {2, 0, 0}, 11},
        {"water beside the lamp", {1, 0, 0}, WATER, {1, 0, 0}, 13},
        {"a candle in the dark holds 1", {20, 0, 0}, CANDLE, {20, 0, 0}, 1},
        {"a candle spreads nothing", {20, 0, 0}, CANDLE, {21, 0, 0}, 0},
        {"an opaque candle in the light holds its own 1", {0, 2, 0}, CANDLE, {0, 2, 0}, 1},
        {"a candle in place of the lamp", {0, 0, 0}, CANDLE, {0, 0, 0}, 1},
        {"a candle in place of the lamp, around it", {0, 0, 0}, CANDLE, {1, 0, 0}, 0},
        {"on the map's border", {-300, 0, 0}, LAMP_KIND, {-299, 0, 0}, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GlowWorld w;
        const Block* kinds[] = {nullptr, &w.world.stone, &w.world.water, &w.world.lamp, &w.candle};
        w.map.SetBlock(LAMP, &w.world.lamp);
        w.Lit();
        w.Edit(LAMP + c.pos, kinds[c.kind]);
        EXPECT_EQ(w.glow.GetLight(LAMP + c.probe), c.expected);
    }
}

TEST(GlowLightComputerTest, ACandleHoldsItsGlowAfterAWholeMapPass) {
    GlowWorld w;
    // The candle is placed before the pass here, so its glow comes from ComputeMapLight and not
    // from Recompute as in the cases above.
    w.map.SetBlock(LAMP, &w.candle);
    w.Lit();
    EXPECT_EQ(w.glow.GetLight(LAMP), 1);
    EXPECT_EQ(w.glow.GetLight(LAMP + Vector3i(1, 0, 0)), 0);
}

}  // namespace
}  // namespace voxisle

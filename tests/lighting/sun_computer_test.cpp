#include "lighting/sun_computer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <tuple>

#include "lighting/light_computer_utils.h"
#include "lighting/map_flood.h"
#include "support/test_world.h"

namespace voxisle {
namespace {

constexpr int GROUND = 40;        // flat stone with its top cells at y = 39
constexpr int LO = 96, HI = 160;  // the ground's columns in x and z, across a chunk border

// Flat ground, with cells changed before the whole-map pass.
struct Ground {
    test::TestWorld world;
    Map& map = *world.map;
    DirectSunLightmap& direct = *DirectSunLightmap::instance();
    SunLightmap& sun = *SunLightmap::instance();

    Ground() {
        for (int x = LO; x < HI; ++x) {
            for (int z = LO; z < HI; ++z) {
                for (int y = 0; y < GROUND; ++y) map.SetBlock(x, y, z, &world.stone);
            }
        }
    }
    void Lit() { SunComputer::ComputeMapLight(map, direct, sun); }
    void Edit(Vector3i pos, const Block* kind) {
        map.SetBlock(pos, kind);
        SunComputer::Recompute(map, direct, sun, pos);
    }
};

TEST(SunComputerTest, FlatGroundIsLitByDirectSunAlone) {
    Ground g;
    g.Lit();
    const int x = 128, z = 128;
    EXPECT_EQ(g.direct.GetRay(x, z), SunRay(GROUND, GROUND));
    for (int y = GROUND - 3; y < GROUND + 3; ++y) {
        SCOPED_TRACE(y);
        EXPECT_EQ(g.sun.GetLight(x, y, z), y >= GROUND ? 15 : 0);
        EXPECT_EQ(g.sun.GetIndirectLight(x, y, z), 0);
    }
}

// A lake of water from y = 30 up to its surface at y = 38 in a basin of the ground.
TEST(SunComputerTest, ALakeIsLitTwoLessPerCellDownFromItsSurface) {
    Ground g;
    for (int x = 120; x < 136; ++x) {
        for (int z = 120; z < 136; ++z) {
            for (int y = 30; y < GROUND; ++y)
                g.map.SetBlock(x, y, z, y <= 38 ? &g.world.water : nullptr);
        }
    }
    g.Lit();
    EXPECT_EQ(g.direct.GetRay(128, 128), SunRay(39, 30));
    struct Case {
        int y, expected;
    };
    const Case cases[] = {{39, 15}, {38, 13}, {37, 11}, {36, 9}, {35, 7},
                          {34, 5},  {33, 3},  {32, 1},  {31, 0}, {29, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        EXPECT_EQ(g.sun.GetLight(128, c.y, 128), c.expected);
    }
    // At the shore the stone beside the water is dark; the water's edge is lit no better.
    EXPECT_EQ(g.sun.GetLight(119, 38, 128), 0);
    EXPECT_EQ(g.sun.GetLight(120, 38, 128), 13);
}

// A well three cells deep with an air pocket under it: direct sun ends at the pocket, but the
// partial direct light of the water above spreads into it.
TEST(SunComputerTest, LightUnderAFluidSurfaceSpreadsFromTheFluid) {
    Ground g;
    for (int y = 37; y < GROUND; ++y) g.map.SetBlock(128, y, 128, &g.world.water);
    g.map.SetBlock(128, 36, 128, DataBlock());
    g.map.SetBlock(129, 36, 128, DataBlock());
    g.Lit();
    EXPECT_EQ(g.direct.GetRay(128, 128), SunRay(GROUND, 37));
    EXPECT_EQ(g.sun.GetLight(128, 38, 128), 11);
    EXPECT_EQ(g.sun.GetLight(128, 37, 128), 9);
    EXPECT_EQ(g.sun.GetLight(128, 36, 128), 8);
    EXPECT_EQ(g.sun.GetLight(129, 36, 128), 7);
}

TEST(SunComputerTest, AHoleDugIntoTheGroundLightsTheTunnelUnderIt) {
    Ground g;
    const int x = 128, z = 128;
    for (int k = 0; k <= 6; ++k) g.map.SetBlock(x + k, GROUND - 2, z, DataBlock());
    g.Lit();
    for (int k = 0; k <= 6; ++k) EXPECT_EQ(g.sun.GetLight(x + k, GROUND - 2, z), 0);

    g.Edit({x, GROUND - 1, z}, nullptr);
    EXPECT_EQ(g.direct.GetRay(x, z), SunRay(GROUND - 2, GROUND - 2));
    struct Case {
        Vector3i pos;
        int expected;
    };
    const Case cases[] = {
        {{x, GROUND - 1, z}, 15},     {{x, GROUND - 2, z}, 15},    {{x + 1, GROUND - 2, z}, 14},
        {{x + 2, GROUND - 2, z}, 13}, {{x + 6, GROUND - 2, z}, 9}, {{x + 1, GROUND - 1, z}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pos.ToString());
        EXPECT_EQ(g.sun.GetLight(c.pos), c.expected);
    }
    g.Edit({x, GROUND - 1, z}, &g.world.stone);  // filled in again: dark as before
    for (int k = 0; k <= 6; ++k) EXPECT_EQ(g.sun.GetLight(x + k, GROUND - 2, z), 0);
}

TEST(SunComputerTest, ABlockInTheAirShadesItsColumnFromTheSideOnly) {
    Ground g;
    g.Lit();
    const Vector3i block(128, 50, 128);
    g.Edit(block, &g.world.stone);
    EXPECT_EQ(g.direct.GetRay(block.x, block.z), SunRay(51, 51));
    for (int y = GROUND; y < block.y; ++y) {
        SCOPED_TRACE(y);
        EXPECT_EQ(g.sun.GetLight(block.x, y, block.z), 14);
    }
    EXPECT_EQ(g.sun.GetLight(block), 0);
    EXPECT_EQ(g.sun.GetLight(block + Vector3i::up), 15);
    g.Edit(block, nullptr);
    EXPECT_EQ(g.direct.GetRay(block.x, block.z), SunRay(GROUND, GROUND));
    EXPECT_EQ(g.sun.GetIndirectLight(block.x, GROUND, block.z), 0);
    EXPECT_EQ(g.sun.GetLight(block.x, GROUND, block.z), 15);
}

TEST(SunComputerTest, GlassShadesNothing) {
    Ground g;
    g.map.SetBlock(128, 45, 128, &g.world.glass);
    g.Lit();
    EXPECT_EQ(g.direct.GetRay(128, 128), SunRay(GROUND, GROUND));
    EXPECT_EQ(g.sun.GetLight(128, 44, 128), 15);
}

TEST(SunComputerTest, AShadedCellTakesTheLightOfItsNeighboursOnceOpen) {
    struct Case {
        const char* what;
        int kind;  // 0 empty, 1 glass, 2 water, 3 stone
        int expected;
    };
    const Case cases[] = {
        {"stone dug out", 0, 13},
        {"glass in its place", 1, 13},
        {"water in its place", 2, 12},
        {"stone again", 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ground g;
        // A roof at y = 45 over x 120 ... 135 leaves (128, 44, 121) two cells in from its edge.
        for (int x = 120; x < 136; ++x) {
            for (int z = 120; z < 136; ++z) g.map.SetBlock(x, 45, z, &g.world.stone);
        }
        const Vector3i cell(128, 44, 121);
        g.map.SetBlock(cell, &g.world.stone);
        g.Lit();
        const Block* kinds[] = {nullptr, &g.world.glass, &g.world.water, &g.world.stone};
        g.Edit(cell, kinds[c.kind]);
        EXPECT_EQ(g.sun.GetLight(cell), c.expected);
    }
}

// Column (1000, 1000) with ray 10, all the rest of its chunk column at 14: the only seeds are
// cells 10 ... 13 of that column, at full light, and the shaded cells beside them take 14 at once,
// each queued to spread on away from it; nothing else is queued.
TEST(SunComputerTest, TheShadedCellsBesideAColumnWhoseSkyEndsLowerTakeItsFullLightAtOnce) {
    test::TestWorld world;
    DirectSunLightmap& direct = *DirectSunLightmap::instance();
    VoxelLightmap& indirect = SunLightmap::instance()->Indirect();
    for (int x = 992; x < 1024; ++x) {
        for (int z = 992; z < 1024; ++z) direct.SetRay(x, z, SunRay(14, 14));
    }
    direct.SetRay(1000, 1000, SunRay(10, 10));
    world.map->SetBlock(1000, 9, 1000, &world.stone);  // what ends that column's sky
    MapFlood::queue.Clear();
    MapFlood flood(*world.map, indirect, &direct);
    SunComputer::GatherDirectLight(MapLightMasks(*world.map), direct, flood, 31, 31);
    std::set<std::tuple<int, int, CubeSide>> queued;
    while (!MapFlood::queue.Empty()) {
        const std::uint32_t entry = MapFlood::queue.Pop();
        const ChunkBlockIndex cell = MapFlood::CellOf(entry);
        EXPECT_EQ(indirect.GetLight(cell), 14);
        queued.insert({cell.chunk, cell.block, MapFlood::StepOf(entry)});
    }
    const struct {
        int dx, dz;
        CubeSide step;
    } sides[] = {{-1, 0, CubeSide::Left},
                 {1, 0, CubeSide::Right},
                 {0, -1, CubeSide::Back},
                 {0, 1, CubeSide::Front}};
    std::set<std::tuple<int, int, CubeSide>> expected;
    for (int y = 10; y < 14; ++y) {
        for (const auto& side : sides) {
            const ChunkBlockIndex i =
                WorldPosition::ToChunkAndBlockIndex(1000 + side.dx, y, 1000 + side.dz);
            expected.insert({i.chunk, i.block, side.step});
        }
    }
    EXPECT_EQ(queued, expected);
}

// A cell under a roof, walled on every side but one and floored, takes 14 from the open cell
// beside it, whose column seeds it: also where that column is the first or last of its chunk
// column, and on or beside the map's edge.
TEST(SunComputerTest, ANicheOpenOnOneSideIsLitAcrossChunkColumnsAndAtTheMapsEdge) {
    struct Case {
        const char* what;
        Vector3i niche;
        Vector3i open;  // the step to the open cell
    };
    const Case cases[] = {
        {"open to -x across a chunk column border", {32, 40, 100}, Vector3i::left},
        {"open to +x across a chunk column border", {31, 40, 100}, Vector3i::right},
        {"open to -z across a chunk column border", {100, 40, 32}, Vector3i::back},
        {"open to +z across a chunk column border", {100, 40, 31}, Vector3i::forward},
        {"open to a column on the map's -x edge", {1, 40, 100}, Vector3i::left},
        {"open to a column on the map's +z edge", {100, 40, 1022}, Vector3i::forward},
        {"on the map's -z edge", {100, 40, 0}, Vector3i::forward},
        {"on the map's +x edge", {1023, 40, 100}, Vector3i::left},
    };
    const Vector3i sides[] = {Vector3i::left, Vector3i::right, Vector3i::back, Vector3i::forward};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestWorld world;
        Map& map = *world.map;
        map.SetBlock(c.niche + Vector3i::up, &world.stone);
        map.SetBlock(c.niche - Vector3i::up, &world.stone);
        for (const Vector3i side : sides) {
            const Vector3i wall = c.niche + side;
            if (side != c.open && WorldPosition::Check(wall)) map.SetBlock(wall, &world.stone);
        }
        // Stone in the niche's place in the open cell's chunk column: where the seeds would read
        // the niche's column if they took the wrong chunk column's masks.
        const Vector3i open = c.niche + c.open;
        const Vector3i mirror((open.x & ~Chunk::X_MASK) | (c.niche.x & Chunk::X_MASK), c.niche.y,
                              (open.z & ~Chunk::Z_MASK) | (c.niche.z & Chunk::Z_MASK));
        if (mirror != c.niche) map.SetBlock(mirror, &world.stone);
        SunComputer::ComputeMapLight(map, *DirectSunLightmap::instance(), *SunLightmap::instance());
        const SunLightmap& sun = *SunLightmap::instance();
        EXPECT_EQ(sun.GetLight(open), 15);
        EXPECT_EQ(sun.GetLight(c.niche), 14);
    }
}

}  // namespace
}  // namespace voxisle

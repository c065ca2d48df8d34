/*
 * Checks how a cell's sunlight is put together from its column's direct ray and the indirect level
 * stored for the cell. The fixture stores a level while the column is shaded and only then sets
 * the ray a case asks for, so a stored level can sit under any ray. The tables then read the cell,
 * offer it light or take light away. The last test sets two maps side by side to show that each
 * lightmap follows the rays and blocks of its own map.
 */
#include "lighting/sun_lightmap.h"

#include <gtest/gtest.h>

#include "edit/map_setup.h"
#include "engine/core/scene_object.h"
#include "support/test_world.h"

namespace voxisle {
namespace {

const Vector3i CELL(40, 50, 40);  // an empty cell in a chunk that exists

// The light maps of a test world, with the cell's column set to `ray` and `indirect` stored.
struct SunFixture {
    // Members initialise in declaration order, so the world is built before the lightmaps are
    // looked up.
    test::TestWorld world;
    DirectSunLightmap& direct = *DirectSunLightmap::instance();
    SunLightmap& sun = *SunLightmap::instance();
    ChunkBlockIndex index = WorldPosition::ToChunkAndBlockIndex(CELL);

    SunFixture(SunRay ray, int indirect) {
        world.map->SetBlock(CELL, DataBlock());
        // Only a cell that direct sun does not fill takes indirect light.
        direct.SetRay(CELL.x, CELL.z, SunRay(256, 256));
        // SetMaxLight stores one level less than it is offered, so a wanted 6 is offered as 7. It
        // also writes back through its argument, which therefore has to be a variable.
        auto offered = static_cast<std::uint8_t>(indirect + 1);
        if (indirect > 0) sun.SetMaxLight(index, offered);
        // Has to follow the offer: under a ray such as {0, 0} the cell would refuse it and hold 0
        // instead of 6.
        direct.SetRay(CELL.x, CELL.z, ray);
    }
};

// Direct light is 15 from y = ray upwards, loses two levels per cell below that down to
// rayInFluid, and is 0 further down. At y = 50 the ray {52, 40} gives 15 - 2 * 2 = 11, which beats
// a stored 6, while {56, 40} gives 15 - 2 * 6 = 3 and loses to it.
TEST(SunLightmapTest, ACellReadsTheBrighterOfDirectAndIndirectSun) {
    struct Case {
        const char* what;
        SunRay ray;
        int indirect, expected;
    };
    const Case cases[] = {
        {"open column", {0, 0}, 6, 15},
        {"at the ray: full whatever is stored", {50, 50}, 6, 15},
        {"under an opaque block", {51, 51}, 6, 6},
        {"in fluid, direct brighter", {52, 40}, 6, 11},
        {"in fluid, indirect brighter", {56, 40}, 6, 6},
        {"under the fluid", {60, 51}, 6, 6},
        {"under the fluid, dark", {60, 51}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SunFixture f(c.ray, c.indirect);
        // The stored level is reported as it stands, even where direct sun outshines it.
        EXPECT_EQ(f.sun.GetIndirectLight(CELL), c.indirect);
        EXPECT_EQ(f.sun.GetIndirectLight(CELL.x, CELL.y, CELL.z), c.indirect);
        EXPECT_EQ(f.sun.GetLight(CELL), c.expected);
        EXPECT_EQ(f.sun.GetLight(CELL.x, CELL.y, CELL.z), c.expected);
        EXPECT_EQ(f.sun.GetLight(f.index), c.expected);
        EXPECT_EQ(f.sun.GetLight(f.index, CELL.y), c.expected);
    }
}

// An offer loses one level on entering the cell and is stored only if the rest beats the direct
// light there. Under {52, 40} that light is 11, so 12 leaves 11 and is refused, while 14 leaves 13
// and is kept.
TEST(SunLightmapTest, SetMaxLightStoresOnlyWhatDirectSunDoesNotReach) {
    struct Case {
        const char* what;
        SunRay ray;
        int offered;
        bool raised;
        int passedOn, storedAfter;
    };
    const Case cases[] = {
        {"full sun refuses full light", {0, 0}, 15, false, 15, 0},
        {"shade takes it", {51, 51}, 15, true, 14, 14},
        {"fluid light as bright as the offer", {52, 40}, 11, false, 11, 0},
        {"fluid light as bright as what is left", {52, 40}, 12, false, 11, 0},
        {"fluid light dimmer than what is left", {52, 40}, 14, true, 13, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SunFixture f(c.ray, 0);
        auto light = static_cast<std::uint8_t>(c.offered);
        EXPECT_EQ(f.sun.SetMaxLight(f.index, light), c.raised);
        // The argument comes back as the cell's resulting level, raised or not: 14 after 15 is
        // accepted in shade, 11 after 11 is refused in fluid.
        EXPECT_EQ(light, c.passedOn);
        EXPECT_EQ(f.sun.GetIndirectLight(CELL), c.storedAfter);
    }
}

// A cell is cleared only if its light is below the level being removed: a stored 6 gives way to
// 15, but 9 outlasts 7. Equality keeps the cell, as the direct 11 against a removal of 11 shows.
TEST(SunLightmapTest, RemoveLightKeepsCellsThatDirectSunLights) {
    struct Case {
        const char* what;
        SunRay ray;
        int indirect, removing;
        bool cleared;
        int reported, storedAfter;
    };
    const Case cases[] = {
        {"open sky answers with full light", {0, 0}, 0, 15, false, 15, 0},
        {"fluid light as bright as the removal", {52, 40}, 0, 11, false, 11, 0},
        {"shade lit only by the removed light", {51, 51}, 6, 15, true, 6, 0},
        {"shade lit from elsewhere", {51, 51}, 9, 7, false, 9, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SunFixture f(c.ray, c.indirect);
        auto light = static_cast<std::uint8_t>(c.removing);
        EXPECT_EQ(f.sun.RemoveLight(f.index, light), c.cleared);
        // This is the level from before the removal, so the cleared cell still answers 6.
        EXPECT_EQ(light, c.reported);
        EXPECT_EQ(f.sun.GetIndirectLight(CELL), c.storedAfter);
    }
}

TEST(SunLightmapTest, ClearAndReadsOffTheMap) {
    SunFixture f(SunRay(51, 51), 6);
    // Clear returns the level it wipes, so a second call on the same cell finds 0.
    EXPECT_EQ(f.sun.Clear(CELL), 6);
    EXPECT_EQ(f.sun.Clear(CELL.x, CELL.y, CELL.z), 0);
    EXPECT_EQ(f.sun.GetLight(CELL), 0);
    for (Vector3i p : {Vector3i(-1, 0, 0), Vector3i(0, 256, 0), Vector3i(0, 0, 1024)}) {
        SCOPED_TRACE(p.ToString());
        EXPECT_EQ(f.sun.GetLight(p), 0);
        EXPECT_EQ(f.sun.GetIndirectLight(p), 0);
        EXPECT_EQ(f.sun.Clear(p), 0);
    }
}

TEST(SunLightmapTest, UsesTheDirectSunAndTheCellsOfItsOwnMapObject) {
    test::TestWorld world;
    // Looked up before the second map is created, so this is the first map's lightmap.
    SunLightmap& first = *SunLightmap::instance();
    Map& second = *MapSetup::Create();
    SunLightmap& sun = *second.Object().Find<SunLightmap>();

    second.Object().Find<DirectSunLightmap>()->SetRay(CELL.x, CELL.z, SunRay(200, 200));
    EXPECT_EQ(sun.GetLight(CELL), 0);
    EXPECT_EQ(first.GetLight(CELL), 15);

    // Both columns are now shaded at y = 50, so only the stone can make the two answers differ.
    world.map->Object().Find<DirectSunLightmap>()->SetRay(CELL.x, CELL.z, SunRay(200, 200));
    second.SetBlock(CELL, &world.stone);  // opaque in the second map only
    const ChunkBlockIndex index = WorldPosition::ToChunkAndBlockIndex(CELL);
    std::uint8_t light = 15;
    EXPECT_FALSE(sun.SetMaxLight(index, light));
    // The refused call writes to its argument too, so the offer is set afresh.
    light = 15;
    EXPECT_TRUE(first.SetMaxLight(index, light));
}

}  // namespace
}  // namespace voxisle

/*
 * Checks how direct sunlight is worked out from the two heights of a column's SunRay, and how rays
 * are stored and found again. ComputeLight is first pinned by a table of plain numbers. The lookup
 * test then takes ComputeLight as its expected value, so it covers finding the right ray and
 * height, not the formula. The remaining tests cover the limits: a ray above the top layer and
 * columns off the map.
 */
#include "lighting/direct_sun_lightmap.h"

#include <gtest/gtest.h>

#include "support/test_world.h"
#include "world/world_position.h"

namespace voxisle {
namespace {

TEST(DirectSunLightmapTest, ComputeLightFollowsTheTwoHeights) {
    struct Case {
        const char* what;
        SunRay ray;
        int y, expected;
    };
    // From the first height up the light is 15, below the second it is 0, and between them it is
    // 15 - 2 * (ray - y), held at 0. For {71, 61} that gives 15 - 2 = 13 at y 70, 15 - 14 = 1 at y
    // 64, and 0 at y 62, where 15 - 18 would be negative.
    const Case cases[] = {
        {"open column", {0, 0}, 0, 15},
        {"on the ground", {64, 64}, 64, 15},
        {"in the ground", {64, 64}, 63, 0},
        {"fluid surface cell", {71, 61}, 70, 13},
        {"one below the surface", {71, 61}, 69, 11},
        {"deep in fluid", {71, 61}, 64, 1},
        {"deeper, not below 0", {71, 61}, 62, 0},
        {"under the fluid", {71, 61}, 60, 0},
        {"above a top-layer block", {256, 256}, 256, 15},
        {"the top-layer block", {256, 256}, 255, 0},
        {"the bottom under a top-layer block", {256, 256}, 0, 0},
        {"top-layer fluid surface", {256, 250}, 255, 13},
        {"under top-layer fluid", {256, 250}, 254, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DirectSunLightmap::ComputeLight(c.ray, c.y), c.expected);
    }
}

TEST(DirectSunLightmapTest, EveryFormReadsTheColumnsRay) {
    struct Case {
        int x, z;
    };
    const Case columns[] = {{0, 0}, {31, 32}, {1023, 1023}, {600, 5}};
    const SunRay ray(120, 100);
    for (const Case& c : columns) {
        SCOPED_TRACE(Vector3i(c.x, 0, c.z).ToString());
        test::TestWorld world;
        DirectSunLightmap& lightmap = *DirectSunLightmap::instance();
        EXPECT_EQ(lightmap.GetRay(c.x, c.z), SunRay());
        lightmap.SetRay(c.x, c.z, ray);
        EXPECT_EQ(lightmap.GetRay(c.x, c.z), ray);
        // Flipping the lowest bit gives a neighbour that is on the map and in the same chunk, even
        // for 0 and 1023.
        EXPECT_EQ(lightmap.GetRay(c.x ^ 1, c.z), SunRay());  // only that column
        EXPECT_EQ(lightmap.GetRay(c.x, c.z ^ 1), SunRay());

        const ChunkBlockIndex column = DirectSunLightmap::ToChunkBlockIndex(c.x, c.z);
        EXPECT_EQ(column.chunk, DirectSunLightmap::ToChunkIndex(c.x >> 5, c.z >> 5));
        EXPECT_EQ(lightmap.GetChunk(column.chunk)[column.block], ray);
        // These heights lie around both limits of the ray: 119 gives 13 and 120 gives 15, while 99
        // and 100 are both dark.
        for (int y : {99, 100, 119, 120, 255}) {
            SCOPED_TRACE(y);
            const ChunkBlockIndex cell = WorldPosition::ToChunkAndBlockIndex(c.x, y, c.z);
            const int expected = DirectSunLightmap::ComputeLight(ray, y);
            EXPECT_EQ(lightmap.GetLight(c.x, y, c.z), expected);
            EXPECT_EQ(lightmap.GetLight(Vector3i(c.x, y, c.z)), expected);
            // No y is passed here, so the height has to be recovered from the chunk and block
            // index.
            EXPECT_EQ(lightmap.GetLight(cell), expected);
            EXPECT_EQ(lightmap.GetLight(cell, y), expected);
            EXPECT_EQ(lightmap.GetLight(cell.chunk, cell.block), expected);
        }
    }
}

TEST(DirectSunLightmapTest, ABlockInTheTopLayerShadesItsColumn) {
    test::TestWorld world;
    DirectSunLightmap& lightmap = *DirectSunLightmap::instance();
    // 256 does not fit in eight bits. Cut down to 0 it would read as an open column, and the cells
    // below would get 15 instead of 0.
    lightmap.SetRay(7, 900, SunRay(256, 256));
    EXPECT_EQ(lightmap.GetRay(7, 900).ray, 256);
    EXPECT_EQ(lightmap.GetLight(7, 255, 900), 0);
    EXPECT_EQ(lightmap.GetLight(WorldPosition::ToChunkAndBlockIndex(7, 0, 900)), 0);
    EXPECT_EQ(lightmap.GetLight(8, 255, 900), 15);
}

TEST(DirectSunLightmapTest, CheckAcceptsOnlyColumnsOnTheMap) {
    struct Case {
        int x, z;
        bool inside;
    };
    const Case cases[] = {{0, 0, true},   {1023, 1023, true}, {-1, 0, false},
                          {0, -1, false}, {1024, 0, false},   {0, 1024, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(DirectSunLightmap::Check(c.x, c.z), c.inside) << c.x << ", " << c.z;
    }
}

}  // namespace
}  // namespace voxisle

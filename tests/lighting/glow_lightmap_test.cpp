/*
 * Writes, raises, removes and clears light at one cell through the glow and sun lightmaps in turn,
 * and checks after the steps that the other field has kept its value.
 */
#include "lighting/glow_lightmap.h"

#include <gtest/gtest.h>

#include "lighting/sun_lightmap.h"
#include "support/test_world.h"

namespace voxisle {
namespace {

TEST(GlowLightmapTest, GlowAndIndirectSunAreSeparateFields) {
    test::TestWorld world;
    GlowLightmap& glow = *GlowLightmap::instance();
    SunLightmap& sun = *SunLightmap::instance();
    const Vector3i p(300, 90, 700);
    const ChunkBlockIndex index = WorldPosition::ToChunkAndBlockIndex(p);
    EXPECT_EQ(glow.GetLight(p), 0);  // a cell never lit is dark in both fields
    EXPECT_EQ(sun.GetIndirectLight(p), 0);

    glow.SetLight(p, 12);
    EXPECT_EQ(glow.GetLight(p.x, p.y, p.z), 12);
    EXPECT_EQ(glow.GetLight(index), 12);
    EXPECT_EQ(sun.GetIndirectLight(p), 0);

    // The ray puts the cell at y 90 in shade; in an open column it would have 15 of direct sun.
    DirectSunLightmap::instance()->SetRay(p.x, p.z, SunRay(200, 200));
    std::uint8_t light = 10;
    EXPECT_TRUE(sun.SetMaxLight(index, light));
    EXPECT_EQ(glow.GetLight(p), 12);

    // The argument is passed by reference: it goes in as 10 and comes back as the 12 found in the
    // cell.
    light = 10;
    EXPECT_FALSE(glow.RemoveLight(index, light));  // brighter than the removal: kept
    EXPECT_EQ(light, 12);
    EXPECT_EQ(glow.Clear(p), 12);
    EXPECT_EQ(glow.GetLight(p), 0);
    // The 10 given to SetMaxLight was stored as 9, one less for entering the cell.
    EXPECT_EQ(sun.GetIndirectLight(p), 9);
}

}  // namespace
}  // namespace voxisle

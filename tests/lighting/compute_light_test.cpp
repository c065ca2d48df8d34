/*
 * Checks that a single MapSetup::ComputeLight call fills both the sky light and the glow of the
 * current map and logs one line, and that it throws once the map is destroyed.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "edit/map_setup.h"
#include "engine/core/log.h"
#include "lighting/glow_lightmap.h"
#include "lighting/sun_lightmap.h"
#include "support/test_world.h"
#include "world/map_manager.h"

namespace voxisle {
namespace {

TEST(ComputeLightTest, LightsTheCurrentMapAndLogsTheTimeTaken) {
    test::TestWorld world;
    world.map->SetBlock(100, 20, 100, &world.stone);
    world.map->SetBlock(200, 20, 200, &world.lamp);
    engine::Log::Capture capture;
    MapSetup::ComputeLight();
    EXPECT_EQ(SunLightmap::instance()->GetLight(100, 19, 100), 14);  // lit from beside the block
    EXPECT_EQ(GlowLightmap::instance()->GetLight(200, 21, 200), 14);
    ASSERT_EQ(capture.Lines().size(), 1u);
    // The measured time varies, so only the start of the line is compared; rfind from position 0
    // matches nowhere else.
    EXPECT_EQ(capture.Lines()[0].rfind("Light Computing Time: ", 0), 0u);
}

TEST(ComputeLightTest, ThrowsWithoutAMap) {
    test::TestWorld world;
    world.map->Destroy();
    EXPECT_THROW(MapSetup::ComputeLight(), std::logic_error);
}

}  // namespace
}  // namespace voxisle

// The three light maps join every map object and follow the map's rule for the current one.

#include <gtest/gtest.h>

#include "edit/map_setup.h"
#include "engine/core/scene_object.h"
#include "lighting/direct_sun_lightmap.h"
#include "lighting/glow_lightmap.h"
#include "lighting/sun_lightmap.h"
#include "support/test_world.h"

namespace voxisle {
namespace {

// The fixture is empty; it only lets the tests below run once for each type listed in LightMaps.
template <class T>
class LightMapInstanceTest : public testing::Test {};

using LightMaps = testing::Types<DirectSunLightmap, SunLightmap, GlowLightmap>;
TYPED_TEST_SUITE(LightMapInstanceTest, LightMaps);

TYPED_TEST(LightMapInstanceTest, TheLastToWakeIsCurrentUntilDestroyed) {
    test::TestWorld world;
    TypeParam* first = world.map->Object().template Find<TypeParam>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(TypeParam::instance(), first);

    // Creating a second map brings its own light maps, which take over as current while the first
    // map's stay alive.
    Map* second = MapSetup::Create();
    TypeParam* latest = second->Object().template Find<TypeParam>();
    ASSERT_NE(latest, nullptr);
    EXPECT_NE(latest, first);
    EXPECT_EQ(TypeParam::instance(), latest);

    // The first light map still exists here, but the current one becomes null: there is no falling
    // back to an earlier one.
    latest->Destroy();
    EXPECT_EQ(TypeParam::instance(), nullptr);
}

TYPED_TEST(LightMapInstanceTest, DestroyingTheMapObjectForgetsIt) {
    test::TestWorld world;
    // Here the light map is not destroyed itself but goes with the object it is attached to, and
    // must give up its place just the same.
    engine::DestroyNow(&world.map->Object());
    EXPECT_EQ(TypeParam::instance(), nullptr);
}

}  // namespace
}  // namespace voxisle

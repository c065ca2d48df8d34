// What the camera looks through: fog and far plane from the view distance in the open, closing in
// near the world's edge, and the fluid's colour, tint and thick fog with the eye in a fluid cell;
// sky, fog and underwater tint by the sun level the pause screen sets, and the sky's lights.
#include "game/view_atmosphere.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "game/screens/pause_gui.h"
#include "game/sky_placement.h"
#include "game/view_distance.h"
#include "support/test_world.h"

namespace voxisle {
namespace {

TEST(ViewAtmosphereTest, FogsByTheViewDistanceInTheOpenAndThicklyInAFluid) {
    test::TestWorld world;
    world.map->SetBlock(300, 0, 300, &world.stone);  // the used part: 320 x 320
    world.map->SetBlock(165, 20, 165, &world.water);
    engine::SceneObject* eye = engine::SceneObject::Create("eye");
    auto* camera = eye->Attach<engine::Camera>();
    auto* atmosphere = eye->Attach<ViewAtmosphere>();
    atmosphere->viewColumns = 5;

    struct Case {
        engine::Vector3 eye;
        bool underFluid;
    };
    const Case cases[] = {
        {{165.5f, 21.5f, 165.5f}, false},  // just above the water
        {{165.5f, 20.9f, 165.5f}, true},
        {{165.0f, 20.0f, 165.0f}, true},  // the cell's lowest corner belongs to it
        {{164.9f, 20.5f, 165.5f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.underFluid);
        eye->GetTransform().SetPosition(c.eye);
        world.runtime.RunFrame(1.0f / 60.0f);
        EXPECT_EQ(atmosphere->IsUnderFluid(), c.underFluid);
        EXPECT_EQ(camera->farPlane, ViewDistance::FarPlane(5));
        if (c.underFluid) {
            EXPECT_EQ(camera->backgroundColor, atmosphere->fluidColor);
            EXPECT_EQ(camera->tint, atmosphere->fluidTint);
            EXPECT_EQ(camera->fogEnd, atmosphere->fluidFogEnd);
        } else {
            EXPECT_EQ(camera->backgroundColor, atmosphere->horizon);
            EXPECT_EQ(camera->skyColor, atmosphere->zenith);
            EXPECT_EQ(camera->fogEnd, ViewDistance::FogEnd(5));
            EXPECT_EQ(camera->tint, (engine::Color{1, 1, 1, 1}));
        }
    }
}

TEST(ViewAtmosphereTest, TheFogIsFullBeforeTheEdgeOfTheWorld) {
    test::TestWorld world;
    world.map->SetBlock(300, 0, 300, &world.stone);  // the used part: 320 x 320
    engine::SceneObject* eye = engine::SceneObject::Create("eye");
    auto* camera = eye->Attach<engine::Camera>();
    auto* atmosphere = eye->Attach<ViewAtmosphere>();
    atmosphere->viewColumns = 7;  // fog full at 90 in the open
    struct Case {
        engine::Vector3 eye;
        float fogEnd;
    };
    const Case cases[] = {
        {{160, 30, 160}, ViewDistance::FogEnd(7)},
        {{40, 30, 160}, 40},   // the edge at x = 0
        {{160, 30, 290}, 30},  // at z = 320
        {{3, 30, 160}, 12},    // never nearer than minFogEnd
        {{-50, 30, 160}, 12},  // off the used part
    };
    for (const Case& c : cases) {
        eye->GetTransform().SetPosition(c.eye);
        world.runtime.RunFrame(1.0f / 60.0f);
        EXPECT_FLOAT_EQ(camera->fogEnd, c.fogEnd) << c.eye.x << " " << c.eye.z;
        EXPECT_LT(camera->fogStart, camera->fogEnd);
        EXPECT_GE(camera->farPlane, camera->fogEnd);
    }
}

float Brightest(engine::Color c) { return std::max({c.r, c.g, c.b}); }

// Every channel of `c` lies strictly between the same channels of `a` and `b`.
bool StrictlyBetween(engine::Color c, engine::Color a, engine::Color b) {
    const auto within = [](float x, float p, float q) {
        return x > std::min(p, q) && x < std::max(p, q);
    };
    return within(c.r, a.r, b.r) && within(c.g, a.g, b.g) && within(c.b, a.b, b.b);
}

TEST(ViewAtmosphereTest, SkyAndFogFollowTheSunFromDayThroughDuskToNight) {
    test::TestWorld world;
    world.map->SetBlock(300, 0, 300, &world.stone);
    world.map->SetBlock(165, 20, 165, &world.water);
    engine::SceneObject* eye = engine::SceneObject::Create("eye");
    auto* camera = eye->Attach<engine::Camera>();
    const auto* atmosphere = eye->Attach<ViewAtmosphere>();
    const ViewAtmosphere& a = *atmosphere;
    struct Case {
        const char* name;
        float sun;  // the ambient light the pause screen's slider leaves
    };
    // The game opens at the slider's start; the slider goes from 1/15 to 1.
    const Case cases[] = {{"full sun", 1.0f},
                          {"day", a.daySun},
                          {"dusk", (a.daySun + a.nightSun) / 2},
                          {"night", PauseGUI::MIN_SUN}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PauseGUI::SetAmbient(c.sun);
        eye->GetTransform().SetPosition({160.5f, 40.0f, 160.5f});
        world.runtime.RunFrame(1.0f / 60.0f);
        const engine::Color horizon = camera->backgroundColor;  // the fog's colour too
        const engine::Color zenith = camera->skyColor;
        const engine::SkyLook sky = camera->sky;
        eye->GetTransform().SetPosition({165.5f, 20.5f, 165.5f});
        world.runtime.RunFrame(1.0f / 60.0f);
        ASSERT_TRUE(atmosphere->IsUnderFluid());
        const engine::Color fluid = camera->backgroundColor;
        const engine::Color tint = camera->tint;
        // The sky's lights stand where the sun level puts them.
        const SkyPlacement placement = SkyPlacement::At(c.sun, a.nightSun);
        EXPECT_EQ(sky.sunDirection, placement.sun);
        EXPECT_EQ(sky.moonDirection, placement.moon);
        EXPECT_EQ(sky.stars, placement.stars);
        EXPECT_GT(sky.clouds, 0.0f);
        if (c.sun >= a.daySun) {
            EXPECT_EQ(horizon, a.horizon);
            EXPECT_EQ(zenith, a.zenith);
            EXPECT_EQ(fluid, a.fluidColor);
            EXPECT_EQ(tint, a.fluidTint);
            EXPECT_EQ(sky.sunColor.a, 1.0f);  // the sun's disc shows
        } else if (c.sun <= a.nightSun) {
            EXPECT_EQ(horizon, a.nightHorizon);
            EXPECT_EQ(zenith, a.nightZenith);
            EXPECT_EQ(fluid, a.nightFluidColor);
            EXPECT_EQ(tint, a.nightFluidTint);
            EXPECT_EQ(sky.sunColor.a, 0.0f);
            // Blue-black: dark, and blue above all.
            EXPECT_LT(Brightest(horizon), 0.1f);
            EXPECT_GT(horizon.b, std::max(horizon.r, horizon.g));
        } else {
            EXPECT_TRUE(StrictlyBetween(horizon, a.horizon, a.nightHorizon));
            EXPECT_TRUE(StrictlyBetween(zenith, a.zenith, a.nightZenith));
            EXPECT_TRUE(StrictlyBetween(fluid, a.fluidColor, a.nightFluidColor));
            EXPECT_TRUE(StrictlyBetween(tint, a.fluidTint, a.nightFluidTint));
        }
    }
    PauseGUI::SetAmbient(1.0f);
}

}  // namespace
}  // namespace voxisle

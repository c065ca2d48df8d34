// What the camera looks through: fog and far plane from the view distance in the open, closing in
// near the world's edge, and the fluid's colour, tint and thick fog with the eye in a fluid cell.
#include "game/view_atmosphere.h"

#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "game/view_distance.h"
#include "support/test_world.h"

namespace voxisle {
namespace {

TEST(ViewAtmosphereTest, FogsByTheViewDistanceInTheOpenAndThicklyInAFluid) {
    test::TestWorld world;
    world.map->SetBlock(300, 0, 300, &world.stone);  // the used part: 320 x 320
    world.map->SetBlock(165, 20, 165, &world.water);
    engine::SceneObject* eye = engine::SceneObject::Create("eye");
    auto* camera = eye->AddComponent<engine::Camera>();
    auto* atmosphere = eye->AddComponent<ViewAtmosphere>();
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
        EXPECT_EQ(camera->farClipPlane, ViewDistance::FarPlane(5));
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
    auto* camera = eye->AddComponent<engine::Camera>();
    auto* atmosphere = eye->AddComponent<ViewAtmosphere>();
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
        EXPECT_GE(camera->farClipPlane, camera->fogEnd);
    }
}

}  // namespace
}  // namespace voxisle

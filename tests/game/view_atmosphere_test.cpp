// What the camera looks through: fog and far plane from the view distance in the open, the
// fluid's colour, tint and thick fog with the eye in a fluid cell.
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
    world.map->SetBlock(5, 20, 5, &world.water);
    engine::SceneObject* eye = engine::SceneObject::Create("eye");
    auto* camera = eye->AddComponent<engine::Camera>();
    auto* atmosphere = eye->AddComponent<ViewAtmosphere>();
    atmosphere->viewColumns = 5;

    struct Case {
        engine::Vector3 eye;
        bool underFluid;
    };
    const Case cases[] = {
        {{5.5f, 21.5f, 5.5f}, false},  // just above the water
        {{5.5f, 20.9f, 5.5f}, true},
        {{5.0f, 20.0f, 5.0f}, true},  // the cell's lowest corner belongs to it
        {{4.9f, 20.5f, 5.5f}, false},
        {{-3.0f, 20.5f, 5.5f}, false},  // off the map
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

}  // namespace
}  // namespace voxisle

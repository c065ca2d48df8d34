// The flying camera turns with the look axes and moves along its view, at its speed in scaled
// time.
#include "game/flying_camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"

namespace voxisle {
namespace {

constexpr float DT = 0.25f;  // one second in four frames

struct Case {
    const char* script;  // held for four frames
    float yaw, pitch;    // where it ends up looking
    engine::Vector3 position;
};

TEST(FlyingCameraTest, LooksWithTheMouseAxesAndFliesAlongTheView) {
    const Case cases[] = {
        {"axis Vertical 1", 90, 0, {10, 0, 0}},     // forward is +x, turned right
        {"axis Horizontal -1", 90, 0, {0, 0, 10}},  // left of +x is +z
        {"hold Jump", 90, 0, {0, 10, 0}},           // straight up, whatever the view
        {"axis Mouse X -4.5", 0, 0, {0, 0, 0}},     // 4 x 4.5 x 5 degrees to the left
        {"axis Mouse Y -1", 90, 20, {0, 0, 0}},     // mouse down looks down
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        engine::Runtime runtime;
        engine::Input::Reset();
        auto* flying = engine::SceneObject::Create("Player")->Attach<FlyingCamera>();
        flying->yaw = 90;
        engine::InputScript script = engine::InputScript::Parse(c.script, "test.script");
        for (int frame = 0; frame < 4; ++frame) {
            script.Step();
            engine::Input::BeginFrame(DT);
            runtime.RunFrame(DT);
        }
        EXPECT_NEAR(flying->yaw, c.yaw, 1e-3f);
        EXPECT_NEAR(flying->pitch, c.pitch, 1e-3f);
        const engine::Vector3 forward = flying->GetTransform().Forward();
        const float pitch = glm::radians(c.pitch), yaw = glm::radians(c.yaw);
        EXPECT_NEAR(forward.y, -std::sin(pitch), 1e-4f);
        EXPECT_NEAR(forward.x, std::cos(pitch) * std::sin(yaw), 1e-4f);
        const engine::Vector3 at = flying->GetTransform().Position();
        EXPECT_NEAR(at.x, c.position.x, 1e-3f);
        EXPECT_NEAR(at.y, c.position.y, 1e-3f);
        EXPECT_NEAR(at.z, c.position.z, 1e-3f);
    }
    engine::Input::Reset();
}

}  // namespace
}  // namespace voxisle

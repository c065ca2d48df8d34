/*
 * Checks which camera is the current one as cameras are hidden and destroyed, and how the view
 * matrix maps world points into eye space.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"

namespace engine {
namespace {

TEST(CameraTest, MainIsTheFirstCameraStillEnabled) {
    Runtime runtime;
    EXPECT_EQ(Camera::Current(), nullptr);
    Camera* first = SceneObject::Create("first")->Attach<Camera>();
    Camera* second = SceneObject::Create("second")->Attach<Camera>();
    EXPECT_EQ(Camera::Current(), first);
    first->Object().Show(false);
    EXPECT_EQ(Camera::Current(), second);
    // The first camera is still hidden, so with the second gone there is none to fall back on.
    DestroyNow(&second->Object());
    EXPECT_EQ(Camera::Current(), nullptr);
}

TEST(CameraTest, EyeSpaceLooksDownMinusZWithXRight) {
    Runtime runtime;
    Camera* camera = SceneObject::Create("camera")->Attach<Camera>();
    camera->GetTransform().SetLocalPosition({10, 0, 0});
    // Turned to face +x: the world's +x ahead, its -z on the right.
    camera->GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), Vector3(0, 1, 0)));
    const Matrix4x4 view = camera->ViewMatrix();
    // The camera stands at x 10, so this point is 5 ahead, which is z -5 in eye space.
    const Vector4 ahead = view * Vector4(15, 0, 0, 1);
    const Vector4 right = view * Vector4(10, 0, -3, 1);
    EXPECT_NEAR(ahead.z, -5.0f, 1e-5f);
    EXPECT_NEAR(right.x, 3.0f, 1e-5f);
}

}  // namespace
}  // namespace engine

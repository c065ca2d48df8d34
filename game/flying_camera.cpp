/*
 * Turns look input into yaw and pitch, rebuilds the rotation from them each frame, then moves
 * along the resulting axes.
 */
#include "game/flying_camera.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"

namespace voxisle {

namespace {
constexpr float MAX_PITCH = 90.0f;
}

void FlyingCamera::ApplyRotation() {
    const engine::Quaternion turn = glm::angleAxis(glm::radians(yaw), engine::Vector3(0, 1, 0));
    const engine::Quaternion tilt = glm::angleAxis(glm::radians(pitch), engine::Vector3(1, 0, 0));
    // The tilt applies first and the turn then goes about the upright y axis, so looking around
    // never rolls the horizon.
    GetTransform().SetLocalRotation(turn * tilt);
}

void FlyingCamera::OnStart() { ApplyRotation(); }

void FlyingCamera::OnFrame() {
    const engine::Vector2 turn =
        response.Turn({engine::Input::Axis("Mouse X"), engine::Input::Axis("Mouse Y")},
                      engine::Input::LastDevice());
    yaw += turn.x;
    // Subtracted because positive pitch looks down: at 85, a turn.y of -10 would give 95 and is
    // held at 90.
    pitch = std::clamp(pitch - turn.y, -MAX_PITCH, MAX_PITCH);
    ApplyRotation();
    engine::Transform& transform = GetTransform();
    // Read after ApplyRotation, so movement follows this frame's view.
    const engine::Vector3 move =
        transform.Forward() * engine::Input::Axis("Vertical") +
        transform.Right() * engine::Input::Axis("Horizontal") +
        engine::Vector3(0, engine::Input::ButtonHeld("Jump") ? 1.0f : 0.0f, 0);
    transform.SetLocalPosition(transform.LocalPosition() + move * speed * engine::Time::Delta());
}

}  // namespace voxisle

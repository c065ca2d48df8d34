#include "player/mouse_look.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "player/world_input_gate.h"

namespace voxisle {

float MouseLook::WrapAngle(float degrees) {
    if (!std::isfinite(degrees)) return 0;
    float wrapped = std::fmod(degrees + 180.0f, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    return wrapped - 180.0f;
}

engine::Vector2 MouseLook::GetAngles(engine::Quaternion rotation) {
    const engine::Vector3 forward = rotation * engine::Vector3(0, 0, 1);
    const float pitch = std::asin(std::clamp(-forward.y, -1.0f, 1.0f));
    // The right axis stays level under a pitch, so it keeps the yaw even looking straight down.
    const engine::Vector3 right = rotation * engine::Vector3(1, 0, 0);
    const float yaw = std::atan2(-right.z, right.x);
    return {WrapAngle(glm::degrees(pitch)), WrapAngle(glm::degrees(yaw))};
}

engine::Quaternion MouseLook::FromAngles(engine::Vector2 value) {
    const engine::Quaternion yaw = glm::angleAxis(glm::radians(value.y), engine::Vector3(0, 1, 0));
    const engine::Quaternion pitch =
        glm::angleAxis(glm::radians(value.x), engine::Vector3(1, 0, 0));
    return yaw * pitch;
}

void MouseLook::OnStart() { angles = GetAngles(GetTransform().LocalRotation()); }

void MouseLook::OnFrame() {
    // Paused, or with a screen up, a stick still reports motion; gathered into the angles it
    // would swing the view round the moment play resumes.
    const engine::Vector2 look =
        WorldInputGate::IsOpen()
            ? engine::Vector2(engine::Input::Axis("Mouse X"), engine::Input::Axis("Mouse Y"))
            : engine::Vector2(0.0f);
    Look(look, engine::Time::Delta());
}

void MouseLook::Look(engine::Vector2 look, float dt) {
    const engine::Vector2 turn = response.Turn(look, engine::Input::LastDevice());
    angles += engine::Vector2(-turn.y, turn.x);
    // Angles kept in 0 ... 360 would read a slight upward look (350) as far past the lower
    // limit; wrap first, then clamp.
    angles.x = std::clamp(WrapAngle(angles.x), minY, maxY);
    angles.y = WrapAngle(angles.y);
    const engine::Vector2 current = GetAngles(GetTransform().LocalRotation());
    if (axis == Axis::Y) angles.x = current.x;
    if (axis == Axis::X) angles.y = current.y;
    const float t = std::clamp(dt * 25.0f, 0.0f, 1.0f);
    GetTransform().SetLocalRotation(
        glm::normalize(glm::slerp(GetTransform().LocalRotation(), FromAngles(angles), t)));
}

}  // namespace voxisle

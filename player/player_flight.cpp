/*
 * Replaces the walking controls while flying. Each frame turns buttons and axes into a wished
 * velocity, and each fixed step moves the collider by it, so the two may run at different rates.
 * Switching goes through SetFlying, which keeps the input controller and the motors in line with
 * the flag.
 */
#include "player/player_flight.h"

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "player/character_collider.h"
#include "player/character_input_controller.h"
#include "player/character_motor.h"
#include "player/character_motor_swimming.h"

namespace voxisle {

void PlayerFlight::OnWake() {
    collider = Object().Find<CharacterCollider>();
    input = Object().Find<CharacterInputController>();
    walking = Object().Find<CharacterMotor>();
    swimming = Object().Find<CharacterMotorSwimming>();
}

void PlayerFlight::SetFlying(bool on) {
    flying = on;
    // Without this, a fixed step before the next frame would move the body by the wish left from
    // an earlier flight.
    wished = engine::Vector3(0.0f);
    if (input != nullptr) input->SetEnabled(!on);
    if (swimming != nullptr && on) swimming->SetEnabled(false);
    // Back on foot the input controller chooses walking or swimming again in its next frame.
    if (walking != nullptr) walking->SetEnabled(!on);
}

void PlayerFlight::OnFrame() {
    // A controller's A presses the pause screen's buttons and holds "Jump" too.
    if (engine::Time::Paused()) return;
    const bool tapped = engine::Input::ButtonWentDown("Jump") &&
                        jumpTaps.Press(static_cast<float>(engine::Time::Elapsed()));
    // One condition for both, so a double tap and "Fly" in the same frame switch once, not there
    // and back.
    if (tapped || engine::Input::ButtonWentDown("Fly")) Toggle();
    if (!flying) return;
    const engine::Transform& view = eye != nullptr ? *eye : GetTransform();
    const engine::Vector3 along = view.Forward() * engine::Input::Axis("Vertical") +
                                  view.Right() * engine::Input::Axis("Horizontal");
    const float length = glm::length(along);
    // Only shortens: both axes full give a length of 1.41, cut to 1, while a half-pushed stick
    // keeps its slower speed.
    const engine::Vector3 move = length > 1 ? along / length : along;
    const float rise = engine::Input::ButtonHeld("Jump") ? 1.0f : 0.0f;
    wished = (move + engine::Vector3(0, rise, 0)) * SPEED;
}

void PlayerFlight::OnFixedStep() {
    if (!flying || collider == nullptr) return;
    collider->Move(wished * engine::Time::Delta());
}

}  // namespace voxisle

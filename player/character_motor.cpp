/*
 * Each fixed step turns the wished direction into a velocity and hands the collider that step's
 * displacement. What the collider really moved becomes the next step's starting velocity, so speed
 * lost against a wall is gone. Walking comes first, then gravity, then jumping: a launch speed set
 * last reaches the move whole, and a held button adds back the gravity just taken.
 */
#include "player/character_motor.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "player/character_collider.h"

namespace voxisle {

void CharacterMotorMoving::ApplyMoving(const CharacterMotor& motor, engine::Vector3& velocity,
                                       float dt) const {
    const engine::Vector3 target(motor.inputMoveDirection.x * moveSpeed, velocity.y,
                                 motor.inputMoveDirection.z * moveSpeed);
    engine::Vector3 change = target - velocity;
    // The target keeps the current y, so the limit applies to horizontal change alone. From rest
    // at full input with dt 0.02, the speed gained is 0.4 on the ground and 0.1 in the air.
    const float maxChange = GetMaxAcceleration(motor.IsGrounded()) * dt;
    const float length = glm::length(change);
    if (length > maxChange) change *= maxChange / length;
    velocity += change;
}

void CharacterMotorMoving::ApplyGravity(const CharacterMotor& motor, engine::Vector3& velocity,
                                        float dt) const {
    velocity.y -= gravity * dt;
    velocity.y = std::max(velocity.y, -maxFallSpeed);
    // The flag is still the one left by the step before, as ApplyJumping runs later.
    if (!motor.IsJumping()) velocity.y = std::min(velocity.y, 0.0f);
}

float CharacterMotorJumping::CalculateJumpForce(float targetJumpHeight) {
    return std::sqrt(2 * targetJumpHeight * CharacterMotorMoving::gravity);
}

// The launch speed is sqrt(2 * 0.5 * 20), about 4.47, so rising 1.4 blocks at that speed takes
// about 0.31 seconds.
float CharacterMotorJumping::ExtraSeconds() { return extraHeight / CalculateJumpForce(baseHeight); }

void CharacterMotorJumping::ApplyJumping(const CharacterMotor& motor, engine::Vector3& velocity,
                                         float dt, float now) {
    const bool grounded = motor.IsGrounded();
    if (grounded) {
        jumping = false;
    } else if (jumping && motor.holdingInputJump && now - jumpStartTime < ExtraSeconds()) {
        velocity.y += CharacterMotorMoving::gravity * dt;  // held: gravity waits
    }
    if (grounded && motor.inputJump) {
        jumping = true;
        jumpStartTime = now;
        velocity.y = CalculateJumpForce(baseHeight);
    }
}

bool CharacterMotor::IsGrounded() const { return character != nullptr && character->IsGrounded(); }

void CharacterMotor::OnWake() { character = Object().Find<CharacterCollider>(); }

void CharacterMotor::OnShown() {
    if (character != nullptr) velocity = character->velocity / engine::Time::FixedDelta();
}

void CharacterMotor::OnFixedStep() { Step(engine::Time::Delta(), engine::Time::Elapsed()); }

void CharacterMotor::Step(float dt, float now) {
    // The negated test turns away NaN as well as zero and negative steps, which would spoil the
    // division below.
    if (character == nullptr || !(dt > 0)) return;
    engine::Vector3 v = velocity;
    motorMoving.ApplyMoving(*this, v, dt);
    motorMoving.ApplyGravity(*this, v, dt);
    motorJumping.ApplyJumping(*this, v, dt, now);
    character->Move(v * dt);
    velocity = character->velocity / dt;
    ++stepCount;
}

}  // namespace voxisle

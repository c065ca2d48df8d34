#include "player/character_input_controller.h"

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "player/character_motor.h"
#include "player/character_motor_swimming.h"

namespace voxisle {

void CharacterInputController::OnWake() {
    movementMotor = Object().Find<CharacterMotor>();
    swimmingMotor = Object().Find<CharacterMotorSwimming>();
}

void CharacterInputController::OnFrame() {
    if (movementMotor == nullptr || swimmingMotor == nullptr) return;
    engine::Vector3 in(engine::Input::Axis("Horizontal"), 0, engine::Input::Axis("Vertical"));
    const float length = glm::length(in);
    if (length > 1) in /= length;
    const engine::Vector3 world = GetTransform().Rotation() * in;
    const bool held = engine::Input::ButtonHeld("Jump");

    // A swimmer climbing out onto a ledge swims on until the feet clear its top.
    const bool climbing = swimmingMotor->IsEnabled() && held && swimmingMotor->IsLedgeAhead(world);
    if (swimmingMotor->IsInWater() || climbing) {
        swimmingMotor->SetEnabled(true);
        movementMotor->SetEnabled(false);
        swimmingMotor->inputEmersion = held;
        swimmingMotor->inputMoveDirection = world;
        return;
    }
    swimmingMotor->SetEnabled(false);
    movementMotor->SetEnabled(true);
    movementMotor->inputMoveDirection = world;
    const float now = engine::Time::Elapsed();
    if (engine::Input::ButtonWentDown("Jump")) {
        jumpPressedTime = now;
        pressStep = movementMotor->stepCount;
    }
    // A press released within the same frame (a tap on a touch screen) is kept until the motor
    // has taken a step with it, since frames can pass without a fixed step.
    const bool seen = movementMotor->stepCount > pressStep;
    if (!held && seen) jumpPressedTime = -100;
    movementMotor->inputJump = now - jumpPressedTime <= JUMP_MEMORY;
    movementMotor->holdingInputJump = held;
}

}  // namespace voxisle

#pragma once
// CharacterMotor: walks and jumps the player on land, one displacement per fixed step handed to
// the CharacterCollider. Speeds are blocks per second, accelerations blocks per second squared.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace voxisle {

class CharacterCollider;
class CharacterMotor;

class CharacterMotorMoving {
public:
    static constexpr float moveSpeed = 6.0f;
    static constexpr float maxGroundAcceleration = 20.0f;
    static constexpr float maxAirAcceleration = 5.0f;
    static constexpr float gravity = 20.0f;
    static constexpr float maxFallSpeed = 5.0f;

    // Horizontal speed towards the wished one, by at most the acceleration allows this step.
    void ApplyMoving(const CharacterMotor& motor, engine::Vector3& velocity, float dt) const;
    // Gravity down to the fall limit; no upward speed unless a jump is under way.
    void ApplyGravity(const CharacterMotor& motor, engine::Vector3& velocity, float dt) const;
    static float GetMaxAcceleration(bool grounded) {
        return grounded ? maxGroundAcceleration : maxAirAcceleration;
    }
};

class CharacterMotorJumping {
public:
    static constexpr float baseHeight = 0.5f;   // a jump released at once
    static constexpr float extraHeight = 1.4f;  // added while the button stays held
    float jumpStartTime = 0;
    bool jumping = false;

    void ApplyJumping(const CharacterMotor& motor, engine::Vector3& velocity, float dt, float now);
    // The upward speed that reaches targetJumpHeight against gravity.
    static float CalculateJumpForce(float targetJumpHeight);
    static float ExtraSeconds();  // how long holding the button cancels gravity
};

class CharacterMotor : public engine::Component {
public:
    CharacterCollider* character = nullptr;  // from the same object, on wake
    CharacterMotorMoving motorMoving;
    CharacterMotorJumping motorJumping;
    engine::Vector3 inputMoveDirection{0.0f};  // world space, length at most 1
    bool inputJump = false;                    // a jump is asked for
    bool holdingInputJump = false;             // the jump button is held
    // The body's velocity, kept from step to step: what the last move really made, divided by
    // the length of that same step.
    engine::Vector3 velocity{0.0f};
    int stepCount = 0;  // fixed steps taken; tells the input that a press has been seen

    bool IsGrounded() const;
    bool IsJumping() const { return motorJumping.jumping; }
    CharacterCollider* GetCollider() const { return character; }
    void Step(float dt, float now);  // one walking step

protected:
    void OnWake() override;
    void OnShown() override;  // takes over the body's motion from whatever moved it last
    void OnFixedStep() override;
};

}  // namespace voxisle

#pragma once
// CharacterMotorSwimming: moves the player in water, one displacement per fixed step handed to
// the CharacterCollider: slow sinking, quick turns, and rising to the surface on request.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace voxisle {

class CharacterCollider;

class CharacterMotorSwimming : public engine::Component {
public:
    static constexpr float moveSpeed = 4.0f;
    static constexpr float maxAcceleration = 8.0f;  // per step, not per second
    static constexpr float gravity = 10.0f;
    static constexpr float maxFallSpeed = 3.0f;

    CharacterCollider* character = nullptr;  // from the same object, on wake
    engine::Vector3 inputMoveDirection{0.0f};
    bool inputEmersion = false;      // rise to the surface
    engine::Vector3 velocity{0.0f};  // kept from step to step, as the walking motor does

    void ApplyMoving(engine::Vector3& v) const;
    void ApplyGravity(engine::Vector3& v, float dt) const;
    void ApplyEmersion(engine::Vector3& v, float dt, float now) const;
    // The share of the capsule's height under water, counting up to three fluid cells from the
    // feet, each full to its top.
    float GetWaterLevel() const;
    bool IsInWater() const;  // deep enough to swim; deeper when standing on solid ground
    void Step(float dt, float now);

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnFixedStep() override;
};

}  // namespace voxisle

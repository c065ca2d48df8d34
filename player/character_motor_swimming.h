#pragma once
// CharacterMotorSwimming: moves the player in water, one displacement per fixed step handed to
// the CharacterCollider: slow sinking, quick turns, rising to the surface on request, and
// climbing out onto a ledge up to a block above the water.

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
    static constexpr float climbSpeed = 3.0f;      // up a ledge, blocks a second
    static constexpr float climbClearance = 0.1f;  // the feet rise this far above its top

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
    // A ledge to climb out onto along `direction` (horizontal, world space): the cell ahead of
    // the capsule blocks at the feet or the head, its first top with two free cells above lies
    // above the feet and at most one block above the surface of the water the swimmer is in.
    bool IsLedgeAhead(engine::Vector3 direction) const;
    void Step(float dt, float now);

protected:
    void OnWake() override;
    void OnShown() override;
    void OnFixedStep() override;
};

}  // namespace voxisle

#pragma once
// PlayerFlight: lets the walking player fly where it is: a double tap of "Jump", or the "Fly"
// button, switches flying on and off. Flying, the walking and swimming motors rest, the body
// keeps still in the air, the movement axes move it along the view (so looking down and pushing
// forward descends) and "Jump" held rises, through the same capsule collider as walking.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "player/double_tap.h"

namespace engine {
class Transform;
}

namespace voxisle {

class CharacterCollider;
class CharacterInputController;
class CharacterMotor;
class CharacterMotorSwimming;

class PlayerFlight : public engine::Component {
public:
    static constexpr float SPEED = 10.0f;  // blocks per second at full deflection
    // The camera's transform, whose forward the flight follows; without one, the body's.
    engine::Transform* eye = nullptr;

    bool IsFlying() const { return flying; }
    void SetFlying(bool on);
    void Toggle() { SetFlying(!flying); }

protected:
    void OnWake() override;
    void OnFrame() override;      // the toggles, then the wished motion
    void OnFixedStep() override;  // the move

private:
    CharacterCollider* collider = nullptr;
    CharacterInputController* input = nullptr;
    CharacterMotor* walking = nullptr;
    CharacterMotorSwimming* swimming = nullptr;
    DoubleTap jumpTaps;
    engine::Vector3 wished{0.0f};  // velocity, blocks per second
    bool flying = false;
};

}  // namespace voxisle

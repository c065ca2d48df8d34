#pragma once
// PlayerSounds: the sounds of the walking player's body: a footstep on the kind underfoot every
// stride walked on the ground, a splash when the body comes into water after a while out of
// it, and a stroke every few blocks swum.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace voxisle {

class CharacterCollider;
class CharacterMotor;
class CharacterMotorSwimming;

class PlayerSounds : public engine::Component {
public:
    static constexpr float STRIDE = 2.0f;          // blocks walked between two steps
    static constexpr float STROKE = 2.5f;          // blocks swum between two strokes
    static constexpr float MIN_SPEED = 1.0f;       // blocks a second; slower is standing about
    static constexpr float DRY_SECONDS = 0.5f;     // out of the water before it splashes again
    static constexpr float MAX_FRAME_MOVE = 2.0f;  // blocks: more in one frame is a jump cut

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    bool FeetInWater() const;
    void Walk(float distance);
    void Swim(float distance);

    CharacterCollider* collider = nullptr;
    CharacterMotor* walking = nullptr;
    CharacterMotorSwimming* swimming = nullptr;
    engine::Vector3 last{0.0f};  // the feet last frame
    bool wet = false;
    float dry = DRY_SECONDS;     // seconds out of the water
    float walked = 0, swum = 0;  // towards the next step and stroke
};

}  // namespace voxisle

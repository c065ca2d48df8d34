#pragma once
// CharacterInputController: reads the movement axes and "Jump" each frame, and walks or swims the
// player by how deep it stands in water.

#include "engine/core/component.h"

namespace voxisle {

class CharacterMotor;
class CharacterMotorSwimming;

class CharacterInputController : public engine::Component {
public:
    static constexpr float JUMP_MEMORY = 0.2f;  // a held press this recent still jumps on landing

    CharacterMotor* movementMotor = nullptr;          // from the same object, on wake
    CharacterMotorSwimming* swimmingMotor = nullptr;  // from the same object, on wake
    float jumpPressedTime = -100;

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    int pressStep = -1;  // the walking motor's step count when "Jump" last went down
};

}  // namespace voxisle

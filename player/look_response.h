#pragma once
// LookResponse: how far the view turns for the look axes' motion: degrees per unit for a finger
// and for the mouse and the controller's stick, and whether up and down are swapped.

#include "engine/core/math.h"
#include "engine/input/input.h"

namespace voxisle {

struct LookResponse {
    static constexpr float DEGREES_PER_UNIT = 5.0f;  // at a sensitivity of 100 %

    float degreesPerUnit = DEGREES_PER_UNIT;       // mouse and controller
    float touchDegreesPerUnit = DEGREES_PER_UNIT;  // a finger dragging on the screen
    bool invert = false;                           // pushing up looks down

    // From sensitivities in percent of DEGREES_PER_UNIT.
    static LookResponse FromPercent(int percent, int touchPercent, bool invert);
    // The turn in degrees (x right, y up, as the axes run) for the motion `look` made with
    // `device`.
    engine::Vector2 Turn(engine::Vector2 look, engine::InputDevice device) const;
};

}  // namespace voxisle

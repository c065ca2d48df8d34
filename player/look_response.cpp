/*
 * Turns sensitivities into degrees per unit, then scales look motion by the rate of the device
 * that made it.
 */
#include "player/look_response.h"

namespace voxisle {

LookResponse LookResponse::FromPercent(int percent, int touchPercent, bool invert) {
    // 50 percent gives 5 * 50 / 100 = 2.5 degrees per unit.
    return {DEGREES_PER_UNIT * static_cast<float>(percent) / 100.0f,
            DEGREES_PER_UNIT * static_cast<float>(touchPercent) / 100.0f, invert};
}

engine::Vector2 LookResponse::Turn(engine::Vector2 look, engine::InputDevice device) const {
    const float degrees =
        device == engine::InputDevice::Touch ? touchDegreesPerUnit : degreesPerUnit;
    return {look.x * degrees, (invert ? -look.y : look.y) * degrees};
}

}  // namespace voxisle

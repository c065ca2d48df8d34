#pragma once
// MouseLook: turns its object with the look axes "Mouse X" and "Mouse Y": the player's body
// about the vertical (yaw), the camera under it about its x axis (pitch), or both.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "player/look_response.h"

namespace voxisle {

class MouseLook : public engine::Component {
public:
    enum class Axis { X = 0, Y = 1, X_AND_Y = 2 };
    Axis axis = Axis::X_AND_Y;
    LookResponse response;  // of the device used last
    float minY = -90.0f;    // pitch limits, degrees; positive looks down
    float maxY = 90.0f;
    engine::Vector2 angles{0.0f};  // x pitch, y yaw, degrees

    static float WrapAngle(float degrees);  // into [-180, 180)
    // Pitch and yaw of a rotation made of a yaw and then a pitch, in [-180, 180).
    static engine::Vector2 GetAngles(engine::Quaternion rotation);
    static engine::Quaternion FromAngles(engine::Vector2 angles);  // yaw, then pitch, no roll
    // One frame's look motion, in axis units, turned as the response says for the device in use.
    void Look(engine::Vector2 look, float dt);

protected:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace voxisle

#pragma once
// FlyingCamera: flies its object freely through the world, turning with the look axes and moving
// along the view with the movement axes ("Jump" rises), for a scene without a walking player.

#include "engine/core/component.h"
#include "player/look_response.h"

namespace voxisle {

class FlyingCamera : public engine::Component {
public:
    float speed = 10.0f;    // blocks per second at full deflection, in scaled time
    LookResponse response;  // degrees per unit of "Mouse X" and "Mouse Y"
    float yaw = 0.0f;       // degrees about y; positive turns right
    float pitch = 0.0f;     // degrees about x, -90 ... 90; positive looks down

protected:
    void OnStart() override;  // turns to the yaw and pitch it was given
    void OnFrame() override;

private:
    void ApplyRotation();
};

}  // namespace voxisle

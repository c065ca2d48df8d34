#pragma once
// Camera: the eye the renderer draws from. The first enabled camera on an active object is the
// main camera; its far plane is also where the fog reaches the background (sky) colour.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Camera : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, in degrees
    float nearClipPlane = 0.1f;
    float farClipPlane = 500.0f;
    Color backgroundColor{0.55f, 0.75f, 0.95f, 1.0f};  // the sky, and the colour fog tends to

    static Camera* Main();  // the first camera enabled of those live, or nullptr

    // World to GL eye space. The world is left-handed and GL's eye space right-handed, looking
    // down -z, so this flips z after undoing the camera's position and rotation.
    Matrix4x4 ViewMatrix() const;
    Matrix4x4 ProjectionMatrix(float aspect) const;  // perspective, depth -1..1 as GL clips

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

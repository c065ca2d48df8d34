#pragma once
// Camera: the eye the renderer draws from. The first camera to become live (enabled on a shown
// object) of those live is the current one; it also holds what the view looks through: the sky, the
// fog and a tint.

#include "engine/core/live_component.h"
#include "engine/core/math.h"
#include "engine/render/sky_look.h"

namespace engine {

class Camera : public LiveComponent<Camera> {
public:
    float verticalFov = 60.0f;  // vertical, in degrees
    float nearPlane = 0.1f;
    float farPlane = 500.0f;
    // The sky at the horizon, and the colour fog tends to.
    Color backgroundColor{0.55f, 0.75f, 0.95f, 1.0f};
    // The sky straight up; above the horizon the sky blends from backgroundColor to it.
    Color skyColor{0.55f, 0.75f, 0.95f, 1.0f};
    // Fog by distance from the eye: none before fogStart, only the fog colour from fogEnd on.
    // Keep fogEnd within the far plane, so what the far plane cuts off is already fog.
    float fogStart = 300.0f;
    float fogEnd = 500.0f;
    Color tint{1.0f, 1.0f, 1.0f, 1.0f};  // multiplies every colour drawn, sky and fog included
    SkyLook sky;  // the sun, the moon, stars and clouds over the sky's gradient

    static Camera* Current();  // the first camera enabled of those live, or nullptr

    // World to GL eye space. The world is left-handed and GL's eye space right-handed, looking
    // down -z, so this flips z after undoing the camera's position and rotation.
    Matrix4x4 ViewMatrix() const;
    Matrix4x4 ProjectionMatrix(float aspect) const;  // perspective, depth -1..1 as GL clips
};

}  // namespace engine

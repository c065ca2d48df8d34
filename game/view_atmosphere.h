#pragma once
// ViewAtmosphere: what the camera on its object looks through, set each late step: the sky
// gradient, and fog that is full before the edge of what the view distance builds and before the
// edge of the map's used part (the world's end shows as mist over the sea); with the eye inside
// a fluid cell, the fluid's colour as a tint and a thick fog instead. Sky, fog and tint go from
// their day colours to their night ones as the sun level (the ambient light) falls, the horizon
// warming while the sun is low; the sky shows the sun, the moon and the stars where
// SkyPlacement puts them for that level, and clouds drifting on the wind.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class Camera;
}

namespace voxisle {

class ViewAtmosphere : public engine::Component {
public:
    int viewColumns = 7;  // the view distance, as ViewDistance counts it
    // By day.
    engine::Color horizon{0.72f, 0.84f, 0.96f, 1.0f};
    engine::Color zenith{0.33f, 0.55f, 0.90f, 1.0f};
    engine::Color fluidColor{0.10f, 0.27f, 0.45f, 1.0f};  // the fog under water
    // By night.
    engine::Color nightHorizon{0.035f, 0.045f, 0.09f, 1.0f};
    engine::Color nightZenith{0.01f, 0.015f, 0.05f, 1.0f};
    engine::Color nightFluidColor{0.01f, 0.03f, 0.06f, 1.0f};
    engine::Color fluidTint{0.55f, 0.75f, 1.0f, 1.0f};
    engine::Color nightFluidTint{0.35f, 0.45f, 0.75f, 1.0f};
    engine::Color dusk{0.98f, 0.56f, 0.32f, 1.0f};  // the horizon's and the sun's at sunset
    engine::Color cloudColor{0.97f, 0.97f, 1.0f, 0.92f};
    engine::Color nightCloudColor{0.11f, 0.12f, 0.19f, 0.92f};
    float clouds = 0.45f;              // the share of the sky they cover
    float cloudHeight = 192.0f;        // world y of their layer, above the island's hills
    engine::Vector2 wind{1.6f, 0.5f};  // blocks per second
    float fluidFogEnd = 18.0f;         // blocks one sees under water
    float minFogEnd = 12.0f;           // the fog's end, however near the eye is to the world's edge
    // The sun level (the ambient light, 0..1) at and above which sky and fog have their day
    // colours: where the pause screen's slider starts, which is how the game opens; and the one
    // at and below which they have their night colours: the slider's lowest.
    float daySun = 0.6f;
    float nightSun = 1.0f / 15.0f;

    // Whether the world cell holding `point` is a fluid (false off the map or without one).
    static bool IsInFluid(engine::Vector3 point);
    // Horizontal distance from `point` to the nearest side of the map's used part (the chunk
    // columns up to the furthest chunk), 0 outside it or without a map.
    static float DistanceToWorldEdge(engine::Vector3 point);
    bool IsUnderFluid() const { return underFluid; }  // as of the last late step

protected:
    void OnStart() override;
    void OnLateFrame() override;

private:
    void Apply();
    void ApplySky(float sun);
    // The colour at sun level `sun`: `night` up to nightSun, then on a straight line to `day`
    // at daySun.
    engine::Color AtSun(engine::Color day, engine::Color night, float sun) const;
    engine::Camera* camera = nullptr;
    bool underFluid = false;
};

}  // namespace voxisle

#pragma once
// ViewAtmosphere: what the camera on its object looks through, set each late step: the sky
// gradient, and fog that is full before the edge of what the view distance builds and before the
// edge of the map's used part (the world's end shows as mist over the sea); with the eye inside
// a fluid cell, the fluid's colour as a tint and a thick fog instead.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class Camera;
}

namespace voxisle {

class ViewAtmosphere : public engine::Component {
public:
    int viewColumns = 7;  // the view distance, as ViewDistance counts it
    engine::Color horizon{0.72f, 0.84f, 0.96f, 1.0f};
    engine::Color zenith{0.33f, 0.55f, 0.90f, 1.0f};
    engine::Color fluidColor{0.10f, 0.27f, 0.45f, 1.0f};  // the fog under water
    engine::Color fluidTint{0.55f, 0.75f, 1.0f, 1.0f};
    float fluidFogEnd = 18.0f;  // blocks one sees under water
    float minFogEnd = 12.0f;    // the fog's end, however near the eye is to the world's edge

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
    engine::Camera* camera = nullptr;
    bool underFluid = false;
};

}  // namespace voxisle

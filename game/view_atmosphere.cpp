#include "game/view_atmosphere.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "game/view_distance.h"
#include "world/map.h"

namespace voxisle {

bool ViewAtmosphere::IsInFluid(engine::Vector3 point) {
    const Map* map = Map::instance();
    if (map == nullptr) return false;
    const Vector3i cell{static_cast<int>(std::floor(point.x)),
                        static_cast<int>(std::floor(point.y)),
                        static_cast<int>(std::floor(point.z))};
    return map->GetBlock(cell).IsFluid();
}

void ViewAtmosphere::OnStart() { Apply(); }

void ViewAtmosphere::OnLateFrame() { Apply(); }

void ViewAtmosphere::Apply() {
    if (camera == nullptr) camera = Object().GetComponent<engine::Camera>();
    if (camera == nullptr) return;
    underFluid = IsInFluid(GetTransform().Position());
    camera->farClipPlane = ViewDistance::FarPlane(viewColumns);
    if (underFluid) {
        camera->backgroundColor = fluidColor;
        camera->skyColor = fluidColor;
        camera->fogStart = 0.0f;
        camera->fogEnd = std::min(fluidFogEnd, ViewDistance::FogEnd(viewColumns));
        camera->tint = fluidTint;
    } else {
        camera->backgroundColor = horizon;
        camera->skyColor = zenith;
        camera->fogStart = ViewDistance::FogStart(viewColumns);
        camera->fogEnd = ViewDistance::FogEnd(viewColumns);
        camera->tint = {1.0f, 1.0f, 1.0f, 1.0f};
    }
}

}  // namespace voxisle

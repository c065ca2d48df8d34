/*
 * Finds the map and direct sun beside the component when it wakes, and publishes it as the current
 * instance until it goes.
 */
#include "lighting/sun_lightmap.h"

#include <stdexcept>

#include "engine/core/scene_object.h"

namespace voxisle {

void SunLightmap::OnWake() {
    directSunLightmap = Object().Find<DirectSunLightmap>();
    Map* map = Object().Find<Map>();
    if (directSunLightmap == nullptr || map == nullptr) {
        throw std::logic_error("SunLightmap needs a Map and a DirectSunLightmap on its object");
    }
    voxelLightmap.emplace(*map);
    // Set last, so a wake that throws leaves the former instance in place.
    current = this;
}

void SunLightmap::OnGone() { Destroy(); }

void SunLightmap::Destroy() { current = nullptr; }

}  // namespace voxisle

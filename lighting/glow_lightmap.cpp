/*
 * Binds the glow levels to the Map on the same object at waking.
 */
#include "lighting/glow_lightmap.h"

#include <stdexcept>

#include "engine/core/scene_object.h"
#include "world/map.h"

namespace voxisle {

void GlowLightmap::OnWake() {
    Map* map = Object().Find<Map>();
    if (map == nullptr) throw std::logic_error("GlowLightmap needs a Map on its object");
    // The optional is empty before this, so every light call must wait for waking.
    voxelLightmap.emplace(*map);
    current = this;
}

void GlowLightmap::OnGone() { Destroy(); }

void GlowLightmap::Destroy() { current = nullptr; }

}  // namespace voxisle

#pragma once
// LitMap: the current map with its three light maps, as the whole-map light pass and the edit
// need them together.

#include <stdexcept>
#include <string>

#include "lighting/direct_sun_lightmap.h"
#include "lighting/glow_lightmap.h"
#include "lighting/sun_lightmap.h"
#include "world/map.h"

namespace voxisle {

struct LitMap {
    Map& map;
    DirectSunLightmap& direct;
    SunLightmap& sun;
    GlowLightmap& glow;

    // Throws naming the operation when the map or one of its light maps is missing.
    static LitMap Current(const char* operation) {
        Map* map = Map::instance();
        DirectSunLightmap* direct = DirectSunLightmap::instance();
        SunLightmap* sun = SunLightmap::instance();
        GlowLightmap* glow = GlowLightmap::instance();
        if (map == nullptr || direct == nullptr || sun == nullptr || glow == nullptr) {
            throw std::logic_error(std::string(operation) +
                                   " needs a map with its three light maps");
        }
        return {*map, *direct, *sun, *glow};
    }
};

}  // namespace voxisle

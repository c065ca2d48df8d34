#include "support/test_light.h"

#include <cstdint>
#include <stdexcept>

#include "lighting/direct_sun_lightmap.h"
#include "lighting/sun_lightmap.h"
#include "world/map.h"
#include "world/world_position.h"

namespace voxisle::test {

void DarkenSky(Vector3i min, Vector3i max) {
    // A ray stopped above the world's top layer leaves every cell below it without direct sun.
    const SunRay dark(Map::Y_SIZE, Map::Y_SIZE);
    for (int z = min.z; z <= max.z; ++z) {
        for (int x = min.x; x <= max.x; ++x) DirectSunLightmap::instance()->SetRay(x, z, dark);
    }
}

void SetSkyLight(Vector3i pos, int level) {
    SunLightmap& sun = *SunLightmap::instance();
    sun.Clear(pos);
    if (level > 0) {
        // The offer pays the cell's opacity on the way in and leaves `level` behind.
        auto offered =
            static_cast<std::uint8_t>(level + Map::instance()->GetBlock(pos).GetOpaque());
        sun.SetMaxLight(WorldPosition::ToChunkAndBlockIndex(pos), offered);
    }
    if (sun.GetIndirectLight(pos) != level) {
        throw std::logic_error("SetSkyLight: " + pos.ToString() + " did not take its level");
    }
}

}  // namespace voxisle::test

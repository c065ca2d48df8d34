#include "lighting/direct_sun_lightmap.h"

namespace voxisle {

// Value-initialised, so every column starts with nothing blocking and its walk not ended.
DirectSunLightmap::DirectSunLightmap()
    : chunks(std::make_unique<std::array<ChunkRays, GRID_ARRAY_SIZE>>()) {}

void DirectSunLightmap::OnWake() { current = this; }

void DirectSunLightmap::Reset() {
    for (ChunkRays& rays : *chunks) rays.fill(SunRay());
}

void DirectSunLightmap::OnGone() { Destroy(); }

void DirectSunLightmap::Destroy() { current = nullptr; }

}  // namespace voxisle

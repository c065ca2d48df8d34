/*
 * Queues flood points given by world position, both forms ending in the index form.
 */
#include "lighting/light_computer_utils.h"

namespace voxisle {

void LightComputerUtils::AddLightPoint(LightQueue& list, Vector3i pos, CubeSide dir, int light) {
    AddLightPoint(list, pos.x, pos.y, pos.z, dir, light);
}

void LightComputerUtils::AddLightPoint(LightQueue& list, int x, int y, int z, CubeSide dir,
                                       int light) {
    // Checked before converting, so callers at the map's edge need no test.
    if (!WorldPosition::Check(x, y, z)) return;
    AddLightPoint(list, WorldPosition::ToChunkAndBlockIndex(x, y, z), dir, light);
}

}  // namespace voxisle

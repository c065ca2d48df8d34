#pragma once
// GlowLightComputer: the light of glowing blocks, for a whole map and after each edit. A glowing
// cell holds its own glow and spreads it, losing each entered cell's opacity. Main thread only;
// it floods on the sky light's queues, after the sky update of an edit is done.

#include "lighting/glow_lightmap.h"
#include "lighting/light_queue.h"
#include "lighting/sun_computer.h"
#include "world/map.h"
#include "world/vector3i.h"

namespace voxisle {

class GlowLightComputer {
public:
    GlowLightComputer() = delete;

    static inline LightQueue& lightList = SunComputer::lightList;  // the very same queues
    static inline LightQueue& removeList = SunComputer::removeList;

    // Every glowing cell holds its glow, and glow 2 or more spreads. The light map must be fresh.
    static void ComputeMapLight(const Map& map, GlowLightmap& lightmap);
    // After the cell at pos was written: it takes the brighter of its own glow and what its
    // neighbours pass into it, and the cells it lit follow when it fell.
    static void Recompute(Map& map, GlowLightmap& lightmap, Vector3i pos);
};

}  // namespace voxisle

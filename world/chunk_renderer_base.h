#pragma once
// ChunkRendererBase: what the world store and the light code know of the component that draws a
// chunk: the two marks asking it for a new mesh or new light colours in the next late step. The
// drawing itself (ChunkRenderer) lives in the meshing layer above.

#include "engine/core/component.h"

namespace voxisle {

class ChunkRendererBase : public engine::Component {
public:
    bool dirty = false;       // geometry must be rebuilt in the next late step
    bool lightDirty = false;  // light colours must be recomputed in the next late step
};

}  // namespace voxisle

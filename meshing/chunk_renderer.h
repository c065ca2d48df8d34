#pragma once
// ChunkRenderer: the scene component that draws one chunk. It lives on a scene object of its own
// under the map's object and carries the flags that ask for a rebuild of geometry or light.

#include "engine/core/component.h"

namespace voxisle {

class Chunk;

class ChunkRenderer : public engine::Component {
public:
    bool dirty = false;       // geometry must be rebuilt in the next late step
    bool lightDirty = false;  // light colours must be recomputed in the next late step

    // A scene object "(cx cy cz)" under the current map's object at the chunk's place (main thread).
    static ChunkRenderer* CreateChunkRenderer(Chunk& chunk);
    Chunk& GetChunk() const { return *chunk; }

private:
    Chunk* chunk = nullptr;
};

}  // namespace voxisle

#pragma once
// ChunkRenderer: the scene component that draws one chunk. It lives on a scene object of its own
// under the map's object, next to the mesh holder and mesh renderer it fills, and rebuilds the
// chunk's geometry or only its light colours in the late step when they are marked dirty.

#include <vector>

#include "world/block_topology.h"
#include "world/chunk.h"
#include "world/chunk_renderer_base.h"

namespace engine {
class Mesh;
class MeshHolder;
class MeshDrawer;
}  // namespace engine

namespace voxisle {

class ChunkMeshBuilder;
class Map;

class ChunkRenderer : public ChunkRendererBase {
public:
    // A scene object "(cx cy cz)" under the map's object at the chunk's place, with a mesh
    // holder, a mesh renderer without shadows and this component (main thread).
    static ChunkRenderer* CreateChunkRenderer(Map& map, Chunk& chunk);
    // The chunk's renderer; null when it has none. Every chunk renderer is a ChunkRenderer.
    static ChunkRenderer* Of(const Chunk& chunk) {
        return static_cast<ChunkRenderer*>(chunk.chunkRenderer);
    }
    Chunk& GetChunk() const { return *chunk; }

    void Build();                                 // rebuilds the mesh now with the shared builder
    void Build(const ChunkMeshBuilder& builder);  // uploads a filled builder
    void BuildLight();                            // recomputes only the colours of the current mesh
    // Drops the mesh and what recolouring it needed; the chunk draws nothing until built again.
    void Release();

protected:
    void OnLateFrame() override;

private:
    void Light(engine::Mesh& mesh) const;  // the colours and the packed quads' light

    Chunk* chunk = nullptr;
    engine::MeshHolder* holder = nullptr;
    engine::MeshDrawer* meshDrawer = nullptr;
    std::vector<BlockTopology> topology;  // of the last upload that produced a mesh
};

}  // namespace voxisle

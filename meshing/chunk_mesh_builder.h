#pragma once
// ChunkMeshBuilder: the growable buffers the geometry of one chunk (or of one block preview) is
// gathered in, triangles kept apart per material, before it becomes an engine mesh with one
// sub-mesh per material. Reused build after build: Clear keeps the grown capacity.

#include <array>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "world/block_topology.h"
#include "world/map_manager.h"

namespace engine {
class Mesh;
struct Material;
}  // namespace engine

namespace voxisle {

class Chunk;

class ChunkMeshBuilder {
public:
    static constexpr int MAX_MATERIAL_COUNT = static_cast<int>(MapManager::MAX_MATERIAL_COUNT);

    // Builders keep these in step: after each shape the three vertex streams have one length,
    // every index is below it, and the topology walked in order covers the vertices exactly (a
    // face record stands for 4 vertices, a Vertex or Model record for its vertexCount).
    const Chunk* chunk = nullptr;           // the chunk being meshed; null for a preview
    std::vector<engine::Vector3> vertices;  // chunk-local block units
    std::vector<engine::Vector3> normals;
    std::vector<engine::Vector2> texCoords;  // already inside the face's atlas rectangle
    std::array<std::vector<int>, MAX_MATERIAL_COUNT> indices;  // triangles by material id
    std::vector<BlockTopology> topology;

    ChunkMeshBuilder();  // the vertex streams and topology reserve room for 30000 entries

    void Clear();  // no chunk, every list empty, capacities kept

    // Main thread. The geometry as `mesh` (cleared, refilled, marked dynamic; a new mesh when
    // null), one sub-mesh per non-empty index list in ascending material id; vertex colours are
    // left to the light code. With no vertices the mesh is destroyed and null returned.
    std::unique_ptr<engine::Mesh> ToMesh(std::unique_ptr<engine::Mesh> mesh) const;
    // materials[id] for each non-empty index list in ascending id: element k draws sub-mesh k.
    std::vector<engine::Material*> GetMaterials(
        const std::vector<engine::Material*>& materials) const;
};

}  // namespace voxisle

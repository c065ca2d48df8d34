#pragma once
// ChunkMeshBuilder: the growable buffers the geometry of one chunk (or of one block preview) is
// gathered in, triangles kept apart per material, before it becomes an engine mesh with one
// sub-mesh per material. Reused build after build: Clear keeps the grown capacity.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/packed_vertex.h"
#include "meshing/stream_allocator.h"
#include "world/block_topology.h"
#include "world/map_manager.h"

namespace engine {
class Mesh;
struct Material;
}  // namespace engine

namespace voxisle {

class Chunk;

// How cube-family faces are written: as general vertices with face records, or as packed quads
// (what chunks are drawn with; previews and the builders' own checks read the general form).
enum class FaceFormat : std::uint8_t { General, Packed };

class ChunkMeshBuilder {
public:
    static constexpr int MAX_MATERIAL_COUNT = static_cast<int>(MapManager::MAX_MATERIAL_COUNT);

    // Builders keep these in step: after each shape the three vertex streams have one length,
    // every index is below it, and the topology walked in order covers the vertices exactly (a
    // face record stands for 4 vertices, a Vertex or Model record for its vertexCount). Packed
    // quads stand apart, by material in the order they were written.
    const Chunk* chunk = nullptr;          // the chunk being meshed; null for a preview
    MeshStream<engine::Vector3> vertices;  // chunk-local block units
    MeshStream<engine::Vector3> normals;
    MeshStream<engine::Vector2> texCoords;  // already inside the face's atlas rectangle
    std::array<MeshStream<int>, MAX_MATERIAL_COUNT> indices;  // triangles by material id
    MeshStream<BlockTopology> topology;
    std::array<std::vector<engine::PackedQuad>, MAX_MATERIAL_COUNT> quads;  // by material id
    FaceFormat format;                                                      // kept by Clear

    // The vertex streams and topology reserve room for 30000 entries (a tenth of that when
    // packing faces).
    ChunkMeshBuilder() : ChunkMeshBuilder(FaceFormat::General) {}
    explicit ChunkMeshBuilder(FaceFormat faces);

    void Clear();                   // no chunk, every list empty, capacities kept
    std::size_t QuadCount() const;  // in all quad lists
    // What the vertex data takes: the general streams, their indices and the packed quads.
    std::size_t VertexBytes() const;

    // Main thread. The geometry as `mesh` (cleared, refilled, marked dynamic; a new mesh when
    // null), one sub-mesh per material with triangles or quads, in ascending material id, the
    // quads one after another in that order; vertex colours and the quads' light are left to the
    // light code. With no vertices and no quads the mesh is destroyed and null returned.
    std::unique_ptr<engine::Mesh> ToMesh(std::unique_ptr<engine::Mesh> mesh) const;
    // materials[id] for each material with triangles or quads in ascending id: element k draws
    // sub-mesh k.
    std::vector<engine::Material*> GetMaterials(
        const std::vector<engine::Material*>& materials) const;
};

}  // namespace voxisle

/*
 * Collects geometry in reusable lists and copies it into an engine mesh. Building the mesh and
 * picking the materials walk the index lists in the same ascending order and skip the same empty
 * ones, which keeps sub-meshes and materials paired.
 */
#include "meshing/chunk_mesh_builder.h"

#include "engine/render/mesh.h"

namespace voxisle {

namespace {
constexpr std::size_t INITIAL_CAPACITY = 30000;
}  // namespace

ChunkMeshBuilder::ChunkMeshBuilder() {
    vertices.reserve(INITIAL_CAPACITY);
    normals.reserve(INITIAL_CAPACITY);
    texCoords.reserve(INITIAL_CAPACITY);
    topology.reserve(INITIAL_CAPACITY);
}

void ChunkMeshBuilder::Clear() {
    chunk = nullptr;
    vertices.clear();
    normals.clear();
    texCoords.clear();
    for (auto& list : indices) list.clear();
    topology.clear();
}

std::unique_ptr<engine::Mesh> ChunkMeshBuilder::ToMesh(std::unique_ptr<engine::Mesh> mesh) const {
    // The mesh was passed by value, so returning here destroys it.
    if (vertices.empty()) return nullptr;
    if (mesh == nullptr) mesh = std::make_unique<engine::Mesh>();
    mesh->Clear();
    mesh->MarkDynamic();
    mesh->SetVertices(vertices);
    mesh->SetNormals(normals);
    mesh->SetUVs(texCoords);
    int subMeshCount = 0;
    for (const auto& list : indices) subMeshCount += list.empty() ? 0 : 1;
    mesh->SetSubMeshCount(subMeshCount);
    int subMesh = 0;
    for (const auto& list : indices) {
        // Sub-meshes are numbered without gaps: if only lists 0 and 3 hold triangles, they become
        // sub-meshes 0 and 1.
        if (!list.empty()) mesh->SetTriangles(list, subMesh++);
    }
    return mesh;
}

std::vector<engine::Material*> ChunkMeshBuilder::GetMaterials(
    const std::vector<engine::Material*>& materials) const {
    std::vector<engine::Material*> used;
    for (std::size_t id = 0; id < indices.size(); ++id) {
        // A used id beyond the end of materials throws std::out_of_range.
        if (!indices[id].empty()) used.push_back(materials.at(id));
    }
    return used;
}

}  // namespace voxisle

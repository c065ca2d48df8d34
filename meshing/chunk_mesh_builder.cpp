/*
 * Joins the per-material index and quad lists into one engine mesh and picks the materials to draw
 * it with. A material id gets a sub-mesh when either of its two lists has entries. ToMesh and
 * GetMaterials walk the ids in the same ascending order with that same test, which is what pairs
 * sub-mesh k with material k; an order changed in one must change in the other.
 */
#include "meshing/chunk_mesh_builder.h"

#include <glm/common.hpp>

#include "engine/render/mesh.h"
#include "meshing/packed_faces.h"

namespace voxisle {

namespace {
constexpr std::size_t INITIAL_CAPACITY = 30000;

bool Used(const MeshStream<int>& indices, const std::vector<engine::PackedQuad>& quads) {
    return !indices.empty() || !quads.empty();
}
}  // namespace

ChunkMeshBuilder::ChunkMeshBuilder(FaceFormat faces) : format(faces) {
    // Packed cube faces go to the quad lists, so the general streams then need room for the other
    // shapes only: 30000 / 10 = 3000 entries.
    const std::size_t general =
        faces == FaceFormat::Packed ? INITIAL_CAPACITY / 10 : INITIAL_CAPACITY;
    vertices.reserve(general);
    normals.reserve(general);
    texCoords.reserve(general);
    topology.reserve(general);
}

void ChunkMeshBuilder::Clear() {
    chunk = nullptr;
    vertices.clear();
    normals.clear();
    texCoords.clear();
    for (auto& list : indices) list.clear();
    for (auto& list : quads) list.clear();
    topology.clear();
}

std::size_t ChunkMeshBuilder::QuadCount() const {
    std::size_t count = 0;
    for (const auto& list : quads) count += list.size();
    return count;
}

std::size_t ChunkMeshBuilder::VertexBytes() const {
    std::size_t bytes =
        vertices.size() * sizeof(engine::Vector3) + normals.size() * sizeof(engine::Vector3) +
        texCoords.size() * sizeof(engine::Vector2) + QuadCount() * sizeof(engine::PackedQuad);
    for (const auto& list : indices) bytes += list.size() * sizeof(int);
    return bytes;
}

std::unique_ptr<engine::Mesh> ChunkMeshBuilder::ToMesh(std::unique_ptr<engine::Mesh> mesh) const {
    const std::size_t quadCount = QuadCount();
    if (vertices.empty() && quadCount == 0) return nullptr;
    if (mesh == nullptr) mesh = std::make_unique<engine::Mesh>();
    mesh->Clear();
    mesh->MarkDynamic();
    mesh->SetVertices(vertices);
    mesh->SetNormals(normals);
    mesh->SetUVs(texCoords);
    int subMeshCount = 0;
    for (std::size_t id = 0; id < indices.size(); ++id) {
        subMeshCount += Used(indices[id], quads[id]) ? 1 : 0;
    }
    mesh->SetSubMeshCount(subMeshCount);
    if (quadCount != 0) {
        const std::shared_ptr<const engine::QuadTable> table = PackedFaces::Table();
        std::vector<engine::PackedQuad> all;
        all.reserve(quadCount);
        for (const auto& list : quads) all.insert(all.end(), list.begin(), list.end());
        // Seeded with a real corner, since starting from zero would stretch the box to the chunk's
        // origin. The quad count tested above guarantees a first quad.
        const engine::Vector3 first = table->Position(all.front().Vertex(0));
        engine::Bounds bounds{first, first};
        for (const engine::PackedQuad& quad : all) {
            for (int k = 0; k < 4; ++k) {
                const engine::Vector3 p = table->Position(quad.Vertex(k));
                bounds.min = glm::min(bounds.min, p);
                bounds.max = glm::max(bounds.max, p);
            }
        }
        mesh->SetQuads(all, table, bounds);
    }
    int subMesh = 0, firstQuad = 0;
    for (std::size_t id = 0; id < indices.size(); ++id) {
        // Skipped ids take no sub-mesh number. With triangles in id 2, ten quads in id 5 and four
        // in id 7, the sub-meshes are 0, 1 and 2 and the quad ranges start at 0 and 10, matching
        // the joined list above.
        if (!Used(indices[id], quads[id])) continue;
        if (!indices[id].empty()) mesh->SetTriangles(indices[id], subMesh);
        const int count = static_cast<int>(quads[id].size());
        if (count != 0) mesh->SetQuadRange(subMesh, firstQuad, count);
        firstQuad += count;
        ++subMesh;
    }
    return mesh;
}

std::vector<engine::Material*> ChunkMeshBuilder::GetMaterials(
    const std::vector<engine::Material*>& materials) const {
    std::vector<engine::Material*> used;
    for (std::size_t id = 0; id < indices.size(); ++id) {
        // at() throws when the table has no entry for a used id; unused ids are not looked up.
        if (Used(indices[id], quads[id])) used.push_back(materials.at(id));
    }
    return used;
}

}  // namespace voxisle

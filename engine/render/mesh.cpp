#include "engine/render/mesh.h"

#include <stdexcept>
#include <string>

namespace engine {

namespace {
void CheckSubMesh(int subMesh, std::size_t count) {
    if (subMesh < 0 || static_cast<std::size_t>(subMesh) >= count) {
        throw std::out_of_range("mesh: no sub-mesh " + std::to_string(subMesh) + " of " +
                                std::to_string(count));
    }
}
}  // namespace

void Mesh::Clear() {
    vertices.clear();
    normals.clear();
    uvs.clear();
    colors.clear();
    subMeshes.clear();
    ++version;
}

void Mesh::MarkDynamic() { dynamic = true; }

void Mesh::SetVertices(std::span<const Vector3> positions) {
    vertices.assign(positions.begin(), positions.end());
    ++version;
}

void Mesh::SetNormals(std::span<const Vector3> values) {
    normals.assign(values.begin(), values.end());
    ++version;
}

void Mesh::SetUVs(std::span<const Vector2> values) {
    uvs.assign(values.begin(), values.end());
    ++version;
}

void Mesh::SetColors32(std::span<const Color32> values) {
    if (values.size() != vertices.size()) {
        throw std::invalid_argument("mesh: " + std::to_string(values.size()) + " colours for " +
                                    std::to_string(vertices.size()) + " vertices");
    }
    colors.assign(values.begin(), values.end());
    ++version;
}

void Mesh::SetSubMeshCount(int count) {
    if (count < 0) throw std::invalid_argument("mesh: sub-mesh count " + std::to_string(count));
    subMeshes.resize(static_cast<std::size_t>(count));
    ++version;
}

void Mesh::SetTriangles(std::span<const int> triangles, int subMesh) {
    CheckSubMesh(subMesh, subMeshes.size());
    if (triangles.size() % 3 != 0) {
        throw std::invalid_argument("mesh: " + std::to_string(triangles.size()) +
                                    " indices do not make whole triangles");
    }
    const int count = VertexCount();
    for (int index : triangles) {
        if (index < 0 || index >= count) {
            throw std::out_of_range("mesh: index " + std::to_string(index) + " of " +
                                    std::to_string(count) + " vertices");
        }
    }
    subMeshes[static_cast<std::size_t>(subMesh)].assign(triangles.begin(), triangles.end());
    ++version;
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
    CheckSubMesh(subMesh, subMeshes.size());
    return subMeshes[static_cast<std::size_t>(subMesh)];
}

}  // namespace engine

/*
 * Holds the CPU side of a mesh and tells its readers what changed through two counters: geometry
 * changes raise both, new colours or quad light only the version. Vertices and the sub-mesh count
 * have to be set before triangles, and quads before their ranges, because indices and ranges are
 * checked against what is there at the time. Counts and bounds are stored apart from the streams,
 * so they outlast ReleaseGeometry.
 */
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

// Swapping with an empty list gives the memory back, whereas clear() would keep the capacity.
template <class T>
void Free(std::vector<T>& list) {
    std::vector<T>().swap(list);
}
}  // namespace

void Mesh::ChangeGeometry() {
    ++version;
    ++geometryVersion;
}

// The dynamic and GPU-only marks survive; the released flag does not, so the mesh can be filled
// again.
void Mesh::Clear() {
    vertices.clear();
    normals.clear();
    uvs.clear();
    colors.clear();
    subMeshes.clear();
    quads.clear();
    quadTable.reset();
    bounds = vertexBounds = quadBounds = {};
    vertexCount = 0;
    released = false;
    ChangeGeometry();
}

void Mesh::MarkDynamic() { dynamic = true; }

// Neither counter moves, so giving up the streams does not look like a change to upload. The
// packed quads are left alone.
void Mesh::ReleaseGeometry() {
    Free(vertices);
    Free(normals);
    Free(uvs);
    Free(colors);
    for (SubMesh& subMesh : subMeshes) Free(subMesh.triangles);
    released = true;
}

void Mesh::SetVertices(std::span<const Vector3> positions) {
    vertices.assign(positions.begin(), positions.end());
    vertexCount = static_cast<int>(vertices.size());
    released = false;
    vertexBounds = {};
    // Starting from the first vertex keeps the origin out: a single vertex at (5, 5, 5) gives a
    // box from 5 to 5, not from 0 to 5.
    if (!vertices.empty()) vertexBounds = {vertices.front(), vertices.front()};
    for (Vector3 v : vertices) {
        vertexBounds.min = glm::min(vertexBounds.min, v);
        vertexBounds.max = glm::max(vertexBounds.max, v);
    }
    JoinBounds();
    ChangeGeometry();
}

// An empty side is skipped, as its zero box would stretch the result to the origin. The test uses
// vertexCount because the vertex list is empty once released.
void Mesh::JoinBounds() {
    if (quads.empty()) {
        bounds = vertexBounds;
    } else if (vertexCount == 0) {
        bounds = quadBounds;
    } else {
        bounds = {glm::min(vertexBounds.min, quadBounds.min),
                  glm::max(vertexBounds.max, quadBounds.max)};
    }
}

void Mesh::SetQuads(std::span<const PackedQuad> packed, std::shared_ptr<const QuadTable> table,
                    const Bounds& pointBounds) {
    quads.assign(packed.begin(), packed.end());
    quadTable = std::move(table);
    quadBounds = pointBounds;
    // The old ranges counted into the replaced quads, so each sub-mesh draws none until
    // SetQuadRange is called again.
    for (SubMesh& subMesh : subMeshes) subMesh.firstQuad = subMesh.quadCount = 0;
    JoinBounds();
    ChangeGeometry();
}

void Mesh::SetQuadRange(int subMesh, int firstQuad, int quadCount) {
    CheckSubMesh(subMesh, subMeshes.size());
    const std::size_t quadTotal = quads.size();
    // The sum is taken in std::size_t, where two large ints cannot overflow. Of 6 quads, 4 + 2
    // passes and 5 + 2 throws.
    if (firstQuad < 0 || quadCount < 0 ||
        static_cast<std::size_t>(firstQuad) + static_cast<std::size_t>(quadCount) > quadTotal) {
        throw std::out_of_range("mesh: quads " + std::to_string(firstQuad) + " + " +
                                std::to_string(quadCount) + " of " + std::to_string(quadTotal));
    }
    SubMesh& target = subMeshes[static_cast<std::size_t>(subMesh)];
    target.firstQuad = firstQuad;
    target.quadCount = quadCount;
    ChangeGeometry();
}

// The version rises when the span is handed out, before anything is written, so ask again for each
// round of new light. SetQuads and Clear make an earlier span invalid.
std::span<PackedQuad> Mesh::EditQuadLight() {
    ++version;
    return quads;
}

void Mesh::SetNormals(std::span<const Vector3> values) {
    normals.assign(values.begin(), values.end());
    ChangeGeometry();
}

void Mesh::SetUVs(std::span<const Vector2> values) {
    uvs.assign(values.begin(), values.end());
    ChangeGeometry();
}

void Mesh::SetColors32(std::span<const Color32> values) {
    if (values.size() != static_cast<std::size_t>(vertexCount)) {
        throw std::invalid_argument("mesh: " + std::to_string(values.size()) + " colours for " +
                                    std::to_string(vertexCount) + " vertices");
    }
    colors.assign(values.begin(), values.end());
    ++version;
}

void Mesh::SetSubMeshCount(int count) {
    if (count < 0) throw std::invalid_argument("mesh: sub-mesh count " + std::to_string(count));
    // Sub-meshes below the new count keep their triangles and ranges; those past it are dropped.
    subMeshes.resize(static_cast<std::size_t>(count));
    ChangeGeometry();
}

void Mesh::SetTriangles(std::span<const int> triangles, int subMesh) {
    CheckSubMesh(subMesh, subMeshes.size());
    if (triangles.size() % 3 != 0) {
        throw std::invalid_argument("mesh: " + std::to_string(triangles.size()) +
                                    " indices do not make whole triangles");
    }
    // All indices are checked before any is stored, so a throw leaves the sub-mesh as it was.
    for (int index : triangles) {
        if (index < 0 || index >= vertexCount) {
            throw std::out_of_range("mesh: index " + std::to_string(index) + " of " +
                                    std::to_string(vertexCount) + " vertices");
        }
    }
    SubMesh& target = subMeshes[static_cast<std::size_t>(subMesh)];
    target.triangles.assign(triangles.begin(), triangles.end());
    target.indexCount = static_cast<int>(triangles.size());
    ChangeGeometry();
}

int Mesh::FirstQuad(int subMesh) const {
    CheckSubMesh(subMesh, subMeshes.size());
    return subMeshes[static_cast<std::size_t>(subMesh)].firstQuad;
}

int Mesh::QuadCount(int subMesh) const {
    CheckSubMesh(subMesh, subMeshes.size());
    return subMeshes[static_cast<std::size_t>(subMesh)].quadCount;
}

int Mesh::IndexCount(int subMesh) const {
    CheckSubMesh(subMesh, subMeshes.size());
    return subMeshes[static_cast<std::size_t>(subMesh)].indexCount;
}

// Empty after ReleaseGeometry, while IndexCount still gives the old size.
const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
    CheckSubMesh(subMesh, subMeshes.size());
    return subMeshes[static_cast<std::size_t>(subMesh)].triangles;
}

}  // namespace engine

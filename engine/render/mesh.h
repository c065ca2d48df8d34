#pragma once
// Mesh: vertex streams (positions, normals, one texture-coordinate channel, 32-bit colours) and
// one triangle list per sub-mesh, kept on the CPU; the renderer uploads it again whenever its
// version changes.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Mesh {
public:
    void Clear();        // no vertices and no sub-meshes; the buffers keep their capacity
    void MarkDynamic();  // rewritten often: the renderer streams it instead of storing it
    bool IsDynamic() const { return dynamic; }

    // Each stream is copied. Normals, texture coordinates and colours must be empty or match the
    // vertex count once the mesh is drawn; colours are checked when set.
    void SetVertices(std::span<const Vector3> positions);
    void SetNormals(std::span<const Vector3> values);
    void SetUVs(std::span<const Vector2> values);
    void SetColors32(std::span<const Color32> values);  // throws unless one per vertex
    void SetSubMeshCount(int count);                    // new sub-meshes start without triangles
    // Three indices per triangle, each below the vertex count; throws on a bad sub-mesh or index.
    void SetTriangles(std::span<const int> triangles, int subMesh);

    int VertexCount() const { return static_cast<int>(vertices.size()); }
    int SubMeshCount() const { return static_cast<int>(subMeshes.size()); }
    const std::vector<Vector3>& Vertices() const { return vertices; }
    const std::vector<Vector3>& Normals() const { return normals; }
    const std::vector<Vector2>& UVs() const { return uvs; }
    const std::vector<Color32>& Colors32() const { return colors; }
    const std::vector<int>& GetTriangles(int subMesh) const;  // throws on a bad sub-mesh
    std::uint64_t Version() const { return version; }         // grows with every change

private:
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uvs;
    std::vector<Color32> colors;
    std::vector<std::vector<int>> subMeshes;
    std::uint64_t version = 0;
    bool dynamic = false;
};

}  // namespace engine

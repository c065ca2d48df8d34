#pragma once
// Mesh: vertex streams (positions, normals, one texture-coordinate channel, 32-bit colours) and
// one triangle list per sub-mesh, kept on the CPU, and beside them packed quads (four packed
// vertices each, drawn with shared indices) in one range per sub-mesh; the renderer uploads it
// again whenever its version changes. A mesh marked to keep its geometry on the GPU only gives
// its streams up once they are uploaded, keeping the counts and bounds, so its colours can still
// be replaced; the packed quads stay, as their light is written into them.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/bounds.h"
#include "engine/render/packed_vertex.h"

namespace engine {

class Mesh {
public:
    void Clear();        // no vertices and no sub-meshes; the buffers keep their capacity
    void MarkDynamic();  // rewritten often: the renderer streams it instead of storing it
    bool IsDynamic() const { return dynamic; }
    // After the next upload the renderer frees the positions, normals, texture coordinates,
    // colours and triangles; VertexCount, the sub-mesh sizes and Bounds stay.
    void KeepGeometryOnGpuOnly() { gpuOnly = true; }
    bool IsGeometryOnGpuOnly() const { return gpuOnly; }
    bool HasGeometry() const { return !released; }  // false once the streams were given up
    void ReleaseGeometry();  // what the renderer calls after uploading a GPU-only mesh

    // Each stream is copied. Normals, texture coordinates and colours must be empty or match the
    // vertex count once the mesh is drawn; colours are checked when set.
    void SetVertices(std::span<const Vector3> positions);
    void SetNormals(std::span<const Vector3> values);
    void SetUVs(std::span<const Vector2> values);
    void SetColors32(std::span<const Color32> values);  // throws unless one per vertex
    void SetSubMeshCount(int count);                    // new sub-meshes start without triangles
    // Three indices per triangle, each below the vertex count; throws on a bad sub-mesh or index.
    void SetTriangles(std::span<const int> triangles, int subMesh);
    // Packed quads (corner order C0 ... C3, drawn as C0 C1 C2 and C0 C2 C3), the table they
    // name and the bounds of their points. Each sub-mesh then draws its range of them besides
    // its triangles; new ranges are empty.
    void SetQuads(std::span<const PackedQuad> packed, std::shared_ptr<const QuadTable> table,
                  const Bounds& quadBounds);
    void SetQuadRange(int subMesh, int firstQuad, int quadCount);  // throws past the quads
    // For new light: the packed quads to rewrite in place, of which only the light may change.
    // Counts as a new set of colours.
    std::span<PackedQuad> EditQuadLight();

    int VertexCount() const { return vertexCount; }
    int SubMeshCount() const { return static_cast<int>(subMeshes.size()); }
    int IndexCount(int subMesh) const;  // of that sub-mesh, also once released; throws if bad
    const Bounds& GetBounds() const { return bounds; }  // of the positions; zero when empty
    const std::vector<Vector3>& Vertices() const { return vertices; }
    const std::vector<Vector3>& Normals() const { return normals; }
    const std::vector<Vector2>& UVs() const { return uvs; }
    const std::vector<Color32>& Colors32() const { return colors; }
    const std::vector<int>& GetTriangles(int subMesh) const;  // throws on a bad sub-mesh
    const std::vector<PackedQuad>& Quads() const { return quads; }
    const std::shared_ptr<const QuadTable>& GetQuadTable() const { return quadTable; }
    int FirstQuad(int subMesh) const;  // of that sub-mesh's range; throws if bad
    int QuadCount(int subMesh) const;
    std::uint64_t Version() const { return version; }  // grows with every change
    // Grows with every change but a new set of colours: the renderer then refills colours only.
    std::uint64_t GeometryVersion() const { return geometryVersion; }

private:
    struct SubMesh {
        std::vector<int> triangles;
        int indexCount = 0;
        int firstQuad = 0, quadCount = 0;
    };
    void ChangeGeometry();
    void JoinBounds();  // bounds of the triangles' vertices and of the quads

    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uvs;
    std::vector<Color32> colors;
    std::vector<SubMesh> subMeshes;
    std::vector<PackedQuad> quads;
    std::shared_ptr<const QuadTable> quadTable;
    Bounds bounds, vertexBounds, quadBounds;
    int vertexCount = 0;
    std::uint64_t version = 0, geometryVersion = 0;
    bool dynamic = false, gpuOnly = false, released = false;
};

}  // namespace engine

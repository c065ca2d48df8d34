#pragma once
// GpuMesh: a mesh's vertices and triangles in GL buffers, one index range per sub-mesh, in a
// compact form: positions as 16-bit integers in steps of 1/PositionScale(), texture coordinates
// as 16-bit fractions, colours in a buffer of their own (so new light rewrites only them) and
// 16-bit indices whenever the vertices allow. Packed quads go as their four packed vertices into
// a vertex array of their own, drawn with the shared quad indices. Uploads re-fill the same buffer
// objects, so a rebuilt chunk keeps its vertex arrays and buffer names.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/quad_indices.h"

namespace engine {

class GpuMesh {
public:
    // Empty vertex arrays and their buffers; needs a current context. Meshes with packed quads
    // need the shared quad indices, which must outlive this.
    explicit GpuMesh(QuadIndices* quadIndices = nullptr);
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    // Copies positions, texture coordinates and colours, not normals: the light comes in the
    // colours. Missing coordinates read as 0 and missing colours as white; coordinates are
    // clamped to 0..1, the atlas. A mesh that gave its geometry up uploads nothing. Throws when
    // the mesh has packed quads and this has no quad indices.
    void Upload(const Mesh& mesh);
    // Only the colours and the packed quads' light, of a mesh of the same vertices.
    void UploadColors(const Mesh& mesh);
    void Draw(int subMesh) const;       // its triangles; nothing for an empty or missing sub-mesh
    void DrawQuads(int subMesh) const;  // its packed quads, with the packed-quad shader in use
    bool HasTriangles(int subMesh) const;
    bool HasQuads(int subMesh) const;
    // The table the packed quads name (null without quads); the shader must have it bound.
    const std::shared_ptr<const QuadTable>& GetQuadTable() const { return quadTable; }
    int SubMeshCount() const { return static_cast<int>(ranges.size()); }
    // What the shader multiplies the stored positions by to get the mesh's own units.
    float PositionScale() const { return 1.0f / stepsPerUnit; }
    std::size_t GpuBytes() const { return vertexBytes + colorBytes + indexBytes + quadBytes; }

    unsigned VertexBuffer() const { return vertexBuffer; }  // names that uploads keep
    unsigned IndexBuffer() const { return indexBuffer; }

    // Positions are stored in steps of 1 / StepsPerUnit(bounds): the largest power of two up to
    // 1024 that keeps every coordinate within 16 bits.
    static float StepsPerUnit(const Bounds& bounds);

private:
    struct Range {
        std::size_t first;  // in indices
        int count;
        int firstQuad, quadCount;
    };
    void UploadQuads(const Mesh& mesh);

    QuadIndices* quadIndices;
    std::vector<Range> ranges;  // one per sub-mesh
    std::shared_ptr<const QuadTable> quadTable;
    // What the buffers hold.
    std::size_t vertexBytes = 0, colorBytes = 0, indexBytes = 0, quadBytes = 0;
    int vertexCount = 0;
    float stepsPerUnit = 1.0f;
    bool wideIndices = false;  // 32-bit indices: more vertices than 16 bits number
    unsigned vertexArray = 0, vertexBuffer = 0, colorBuffer = 0, indexBuffer = 0;
    unsigned quadArray = 0, quadBuffer = 0;
    unsigned boundQuadIndices = 0;  // the quad index buffer quadArray holds
};

}  // namespace engine

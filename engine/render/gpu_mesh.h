#pragma once
// GpuMesh: a mesh's vertices and triangles in GL buffers, one index range per sub-mesh, in a
// compact form: positions as 16-bit integers in steps of 1/PositionScale(), texture coordinates
// as 16-bit fractions, colours in a buffer of their own (so new light rewrites only them) and
// 16-bit indices whenever the vertices allow. Uploads re-fill the same buffer objects, so a
// rebuilt chunk keeps its vertex array and buffer names.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/mesh.h"

namespace engine {

class GpuMesh {
public:
    GpuMesh();  // an empty vertex array and its buffers; needs a current context
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    // Copies positions, texture coordinates and colours, not normals: the light comes in the
    // colours. Missing coordinates read as 0 and missing colours as white; coordinates are
    // clamped to 0..1, the atlas. A mesh that gave its geometry up uploads nothing.
    void Upload(const Mesh& mesh);
    void UploadColors(const Mesh& mesh);  // only the colours, of a mesh of the same vertices
    void Draw(int subMesh) const;         // nothing for an empty or missing sub-mesh
    int SubMeshCount() const { return static_cast<int>(ranges.size()); }
    // What the shader multiplies the stored positions by to get the mesh's own units.
    float PositionScale() const { return 1.0f / stepsPerUnit; }
    std::size_t GpuBytes() const { return vertexBytes + colorBytes + indexBytes; }

    unsigned VertexBuffer() const { return vertexBuffer; }  // names that uploads keep
    unsigned IndexBuffer() const { return indexBuffer; }

    // Positions are stored in steps of 1 / StepsPerUnit(bounds): the largest power of two up to
    // 1024 that keeps every coordinate within 16 bits.
    static float StepsPerUnit(const Bounds& bounds);

private:
    struct Range {
        std::size_t first;  // in indices
        int count;
    };

    std::vector<Range> ranges;                                    // one per sub-mesh
    std::size_t vertexBytes = 0, colorBytes = 0, indexBytes = 0;  // what the buffers hold
    int vertexCount = 0;
    float stepsPerUnit = 1.0f;
    bool wideIndices = false;  // 32-bit indices: more vertices than 16 bits number
    unsigned vertexArray = 0, vertexBuffer = 0, colorBuffer = 0, indexBuffer = 0;
};

}  // namespace engine

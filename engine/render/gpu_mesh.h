#pragma once
// GpuMesh: a mesh's vertices and triangles in GL buffers, one index range per sub-mesh. Uploads
// re-fill the same buffer objects, so a rebuilt chunk keeps its vertex array and buffer names.

#include <cstddef>
#include <vector>

#include "engine/render/mesh.h"

namespace engine {

class GpuMesh {
public:
    GpuMesh();  // an empty vertex array and its two buffers; needs a current context
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    // Copies positions, texture coordinates and colours, not normals: the light comes in the
    // colours. Missing coordinates read as 0 and missing colours as white.
    void Upload(const Mesh& mesh);
    void Draw(int subMesh) const;  // nothing for an empty or missing sub-mesh
    int SubMeshCount() const { return static_cast<int>(ranges.size()); }

    unsigned VertexBuffer() const { return vertexBuffer; }  // names that uploads keep
    unsigned IndexBuffer() const { return indexBuffer; }

private:
    struct Range {
        std::size_t first;  // in indices
        int count;
    };

    std::vector<Range> ranges;                    // one per sub-mesh
    std::size_t vertexBytes = 0, indexBytes = 0;  // what the buffers' storage holds
    unsigned vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
};

}  // namespace engine

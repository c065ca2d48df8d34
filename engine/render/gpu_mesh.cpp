#include "engine/render/gpu_mesh.h"

#include <epoxy/gl.h>

#include <cstdint>

#include "engine/render/builtin_shaders.h"

namespace engine {

namespace {
struct Vertex {
    Vector3 position;
    Vector2 uv;
    Color32 color;
};

// Reused by every upload so that a rebuild allocates nothing once warm; GL is driven from the
// main thread only.
std::vector<Vertex> stagedVertices;
std::vector<std::uint32_t> stagedIndices;

// Fits the data into the bound buffer: in place when its storage is big enough, else storage
// anew (same buffer object) with room for exactly this much.
void Fill(GLenum target, const void* data, std::size_t bytes, std::size_t& capacity, GLenum usage) {
    if (bytes == 0) return;
    if (bytes <= capacity) {
        glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
    } else {
        glBufferData(target, static_cast<GLsizeiptr>(bytes), data, usage);
        capacity = bytes;
    }
}
}  // namespace

GpuMesh::GpuMesh() {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);  // the vertex array remembers it
    glEnableVertexAttribArray(POSITION_ATTRIBUTE);
    glVertexAttribPointer(POSITION_ATTRIBUTE, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(UV_ATTRIBUTE);
    glVertexAttribPointer(UV_ATTRIBUTE, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(COLOR_ATTRIBUTE);
    glVertexAttribPointer(COLOR_ATTRIBUTE, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
}

GpuMesh::~GpuMesh() {
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
}

void GpuMesh::Upload(const Mesh& mesh) {
    const auto& positions = mesh.Vertices();
    const auto& uvs = mesh.UVs();
    const auto& colors = mesh.Colors32();
    const bool hasUVs = uvs.size() == positions.size();
    const bool hasColors = colors.size() == positions.size();
    stagedVertices.resize(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        stagedVertices[i] = {positions[i], hasUVs ? uvs[i] : Vector2(0.0f),
                             hasColors ? colors[i] : Color32{255, 255, 255, 255}};
    }
    stagedIndices.clear();
    ranges.clear();
    for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
        const auto& triangles = mesh.GetTriangles(subMesh);
        ranges.push_back({stagedIndices.size(), static_cast<int>(triangles.size())});
        stagedIndices.insert(stagedIndices.end(), triangles.begin(), triangles.end());
    }

    const GLenum usage = mesh.IsDynamic() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    Fill(GL_ARRAY_BUFFER, stagedVertices.data(), stagedVertices.size() * sizeof(Vertex),
         vertexBytes, usage);
    Fill(GL_ELEMENT_ARRAY_BUFFER, stagedIndices.data(),
         stagedIndices.size() * sizeof(std::uint32_t), indexBytes, usage);
    glBindVertexArray(0);
}

void GpuMesh::Draw(int subMesh) const {
    if (subMesh < 0 || subMesh >= SubMeshCount()) return;
    const Range& range = ranges[static_cast<std::size_t>(subMesh)];
    if (range.count == 0) return;
    glBindVertexArray(vertexArray);
    glDrawElements(GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(range.first * sizeof(std::uint32_t)));
}

}  // namespace engine

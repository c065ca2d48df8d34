/*
 * Turns a mesh into compact vertices, colours and indices in staging lists, copies them into GL
 * buffers and draws one sub-mesh at a time. Upload sets the vertex count, index width, step size
 * and ranges that the colour upload and the draw calls read later, so until it has run there is no
 * sub-mesh to draw. It ends in UploadColors, which begins with UploadQuads, so new light alone
 * runs just that last part. Triangles and packed quads have separate vertex arrays, and a sub-mesh
 * may have a range in both.
 */
#include "engine/render/gpu_mesh.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/render/builtin_shaders.h"
#include "engine/render/gl.h"

namespace engine {

namespace {
struct Vertex {
    std::int16_t position[4];  // the fourth keeps the next field aligned
    std::uint16_t uv[2];
};
static_assert(sizeof(Vertex) == 12);

constexpr float MAX_STEPS_PER_UNIT = 1024.0f;
constexpr float LARGEST_STEP = 32767.0f;

// Reused by every upload so that a rebuild allocates nothing once warm; GL is driven from the
// main thread only.
std::vector<Vertex> stagedVertices;
std::vector<Color32> stagedColors;
std::vector<std::uint16_t> stagedShortIndices;
std::vector<std::uint32_t> stagedIndices;
std::vector<PackedVertex> stagedQuadVertices;

// Fits the data into the bound buffer: in place when its storage is big enough, else storage
// anew (same buffer object) with room for exactly this much.
void Fill(GLenum target, const void* data, std::size_t bytes, std::size_t& capacity, GLenum usage) {
    if (bytes == 0) return;
    // With a capacity of 1000 bytes, 800 go in place and the capacity stays 1000, while 1200 get
    // new storage and raise it to 1200. The usage hint counts only in the second case.
    if (bytes <= capacity) {
        glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
    } else {
        glBufferData(target, static_cast<GLsizeiptr>(bytes), data, usage);
        capacity = bytes;
    }
}

// Rounds to the nearest step, so 1.5 at 1024 steps per unit becomes 1536. The clamp comes before
// the cast because converting a float outside the 16-bit range is undefined.
std::int16_t Step(float value, float stepsPerUnit) {
    return static_cast<std::int16_t>(
        std::clamp(std::round(value * stepsPerUnit), -LARGEST_STEP, LARGEST_STEP));
}

// Maps 0..1 onto 0..65535, which GL turns back into 0..1 because the attribute is declared
// normalized; 0.5 becomes 32768.
std::uint16_t Fraction(float value) {
    return static_cast<std::uint16_t>(std::round(std::clamp(value, 0.0f, 1.0f) * 65535.0f));
}
}  // namespace

float GpuMesh::StepsPerUnit(const Bounds& bounds) {
    const Vector3 extent = glm::max(glm::abs(bounds.min), glm::abs(bounds.max));
    const float largest = std::max({extent.x, extent.y, extent.z});
    float steps = MAX_STEPS_PER_UNIT;
    // Halving keeps the step count a power of two. An extent of 16 gives 16384 and keeps 1024; an
    // extent of 32 gives 32768, one too many, and drops to 512. The lower limit on steps ends the
    // loop for an infinite extent, and a zero extent keeps 1024.
    while (steps > std::numeric_limits<float>::min() && largest * steps > LARGEST_STEP) {
        steps *= 0.5f;
    }
    return steps;
}

GpuMesh::GpuMesh(QuadIndices* quads) : quadIndices(quads) {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &colorBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vertexArray);
    // An attribute pointer records the array buffer bound at the time of the call, so the vertex
    // buffer must be bound before these two pointers and the colour buffer before its own.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);  // the vertex array remembers it
    glEnableVertexAttribArray(POSITION_ATTRIBUTE);
    glVertexAttribPointer(POSITION_ATTRIBUTE, 3, GL_SHORT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(UV_ATTRIBUTE);
    glVertexAttribPointer(UV_ATTRIBUTE, 2, GL_UNSIGNED_SHORT, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glBindBuffer(GL_ARRAY_BUFFER, colorBuffer);
    glEnableVertexAttribArray(COLOR_ATTRIBUTE);
    glVertexAttribPointer(COLOR_ATTRIBUTE, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Color32), nullptr);

    glGenVertexArrays(1, &quadArray);
    glGenBuffers(1, &quadBuffer);
    glBindVertexArray(quadArray);
    glBindBuffer(GL_ARRAY_BUFFER, quadBuffer);
    glEnableVertexAttribArray(PACKED_ATTRIBUTE);
    // The integer form hands the shader the bits unchanged; glVertexAttribPointer would convert
    // them to floats and spoil the packed fields.
    glVertexAttribIPointer(PACKED_ATTRIBUTE, 2, GL_UNSIGNED_INT, sizeof(PackedVertex), nullptr);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

GpuMesh::~GpuMesh() {
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &colorBuffer);
    glDeleteBuffers(1, &indexBuffer);
    glDeleteVertexArrays(1, &quadArray);
    glDeleteBuffers(1, &quadBuffer);
}

void GpuMesh::Upload(const Mesh& mesh) {
    // Returning here keeps the earlier buffers and ranges, so a mesh that gave up its streams can
    // still be drawn from them.
    if (!mesh.HasGeometry()) return;
    const auto& positions = mesh.Vertices();
    const auto& uvs = mesh.UVs();
    const bool hasUVs = uvs.size() == positions.size();
    stepsPerUnit = StepsPerUnit(mesh.GetBounds());
    stagedVertices.resize(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const Vector3 p = positions[i];
        const Vector2 uv = hasUVs ? uvs[i] : Vector2(0.0f);
        stagedVertices[i] = {
            {Step(p.x, stepsPerUnit), Step(p.y, stepsPerUnit), Step(p.z, stepsPerUnit), 0},
            {Fraction(uv.x), Fraction(uv.y)}};
    }
    vertexCount = static_cast<int>(positions.size());
    // 65536 vertices still fit 16 bits, as their highest index is 65535; from 65537 on the indices
    // are 32-bit.
    wideIndices = positions.size() > std::numeric_limits<std::uint16_t>::max() + std::size_t{1};
    stagedIndices.clear();
    stagedShortIndices.clear();
    ranges.clear();
    for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
        const auto& triangles = mesh.GetTriangles(subMesh);
        if (wideIndices) {
            // The list's size before appending is this sub-mesh's first index: after sub-meshes of
            // 6 and 12 indices the third starts at 18.
            ranges.push_back({stagedIndices.size(), static_cast<int>(triangles.size()),
                              mesh.FirstQuad(subMesh), mesh.QuadCount(subMesh)});
            stagedIndices.insert(stagedIndices.end(), triangles.begin(), triangles.end());
        } else {
            ranges.push_back({stagedShortIndices.size(), static_cast<int>(triangles.size()),
                              mesh.FirstQuad(subMesh), mesh.QuadCount(subMesh)});
            for (int index : triangles) {
                stagedShortIndices.push_back(static_cast<std::uint16_t>(index));
            }
        }
    }

    const GLenum usage = mesh.IsDynamic() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    // The element buffer binding belongs to the vertex array, so this one must be bound for Fill
    // to reach this mesh's index buffer.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    Fill(GL_ARRAY_BUFFER, stagedVertices.data(), stagedVertices.size() * sizeof(Vertex),
         vertexBytes, usage);
    if (wideIndices) {
        Fill(GL_ELEMENT_ARRAY_BUFFER, stagedIndices.data(),
             stagedIndices.size() * sizeof(std::uint32_t), indexBytes, usage);
    } else {
        Fill(GL_ELEMENT_ARRAY_BUFFER, stagedShortIndices.data(),
             stagedShortIndices.size() * sizeof(std::uint16_t), indexBytes, usage);
    }
    glBindVertexArray(0);
    quadTable = mesh.GetQuadTable();
    if (!mesh.Quads().empty()) {
        if (quadIndices == nullptr) {
            throw std::logic_error("gpu mesh: packed quads without the shared quad indices");
        }
        quadIndices->Reserve(mesh.Quads().size());
        // quadArray remembers its index buffer, so the binding is renewed only when the shared
        // buffer's name differs from the one last bound.
        if (boundQuadIndices != quadIndices->Buffer()) {
            glBindVertexArray(quadArray);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndices->Buffer());
            glBindVertexArray(0);
            boundQuadIndices = quadIndices->Buffer();
        }
    }
    UploadColors(mesh);
}

void GpuMesh::UploadQuads(const Mesh& mesh) {
    const auto& quads = mesh.Quads();
    if (quads.empty()) return;
    // Quad q takes vertices 4q to 4q + 3, so quad 3 fills 12 to 15. Light shares a vertex with the
    // place bits, so new light rewrites whole vertices.
    stagedQuadVertices.resize(quads.size() * 4);
    PackedVertex* out = stagedQuadVertices.data();
    for (const PackedQuad& quad : quads) {
        for (int k = 0; k < 4; ++k) *out++ = quad.Vertex(k);
    }
    glBindBuffer(GL_ARRAY_BUFFER, quadBuffer);
    Fill(GL_ARRAY_BUFFER, stagedQuadVertices.data(),
         stagedQuadVertices.size() * sizeof(PackedVertex), quadBytes,
         mesh.IsDynamic() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void GpuMesh::UploadColors(const Mesh& mesh) {
    UploadQuads(mesh);
    const auto& colors = mesh.Colors32();
    // The count is that of the last Upload, not read from the mesh; the quads are already done by
    // now.
    if (vertexCount == 0) return;
    const bool hasColors = colors.size() == static_cast<std::size_t>(vertexCount);
    // White goes in first, so a colour list that does not match the vertex count leaves the whole
    // mesh white.
    stagedColors.assign(static_cast<std::size_t>(vertexCount), Color32{255, 255, 255, 255});
    if (hasColors) std::copy(colors.begin(), colors.end(), stagedColors.begin());
    glBindBuffer(GL_ARRAY_BUFFER, colorBuffer);
    Fill(GL_ARRAY_BUFFER, stagedColors.data(), stagedColors.size() * sizeof(Color32), colorBytes,
         mesh.IsDynamic() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

bool GpuMesh::HasTriangles(int subMesh) const {
    return subMesh >= 0 && subMesh < SubMeshCount() &&
           ranges[static_cast<std::size_t>(subMesh)].count > 0;
}

bool GpuMesh::HasQuads(int subMesh) const {
    return subMesh >= 0 && subMesh < SubMeshCount() &&
           ranges[static_cast<std::size_t>(subMesh)].quadCount > 0;
}

void GpuMesh::DrawQuads(int subMesh) const {
    if (!HasQuads(subMesh)) return;
    const Range& range = ranges[static_cast<std::size_t>(subMesh)];
    glBindVertexArray(quadArray);
    // Six indices per quad, four bytes each: a range starting at quad 10 starts at byte 240.
    glDrawElements(GL_TRIANGLES, range.quadCount * 6, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<std::size_t>(range.firstQuad) * 6 *
                                                 sizeof(std::uint32_t)));
}

void GpuMesh::Draw(int subMesh) const {
    if (subMesh < 0 || subMesh >= SubMeshCount()) return;
    const Range& range = ranges[static_cast<std::size_t>(subMesh)];
    if (range.count == 0) return;
    glBindVertexArray(vertexArray);
    const std::size_t indexSize = wideIndices ? sizeof(std::uint32_t) : sizeof(std::uint16_t);
    glDrawElements(GL_TRIANGLES, range.count, wideIndices ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT,
                   reinterpret_cast<const void*>(range.first * indexSize));
}

}  // namespace engine

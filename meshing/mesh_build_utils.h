#pragma once
// MeshBuildUtils: the primitive appends every block builder writes with. A shape appends its
// indices first, then its vertices: the index operations count from the vertices already there.

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "meshing/chunk_mesh_builder.h"
#include "world/block_direction.h"

namespace voxisle {

class MeshBuildUtils {
public:
    MeshBuildUtils() = delete;

    static void AddVertex(ChunkMeshBuilder& builder, engine::Vector3 vertex);
    static void AddVertices(ChunkMeshBuilder& builder, std::span<const engine::Vector3> newVertices,
                            engine::Vector3 pos);  // each moved to the cell
    static void AddVertices(ChunkMeshBuilder& builder, std::span<const engine::Vector3> newVertices,
                            engine::Vector3 pos, BlockDirection dir);  // turned, then moved
    static void AddNormals(ChunkMeshBuilder& builder, std::span<const engine::Vector3> newNormals);
    static void AddNormals(ChunkMeshBuilder& builder, std::span<const engine::Vector3> newNormals,
                           BlockDirection dir);  // each turned
    static void AddNormal(ChunkMeshBuilder& builder, engine::Vector3 normal, std::size_t count);
    static void AddFaceNormal(ChunkMeshBuilder& builder, engine::Vector3 normal);  // four times
    // A 0 ... 1 coordinate mapped into the atlas cell.
    static void AddTexCoord(ChunkMeshBuilder& builder, engine::Vector2 uv, engine::Rect rect);
    static void AddTexCoords(ChunkMeshBuilder& builder, std::span<const engine::Vector2> uvs,
                             engine::Rect rect);
    // The corners in face-corner order: (xMin, yMin), (xMin, yMax), (xMax, yMax), (xMax, yMin).
    static void AddFaceTexCoords(ChunkMeshBuilder& builder, engine::Rect rect);
    // The same corners turned with the block, for the top and bottom of directed blocks.
    static void AddYFaceTexCoords(ChunkMeshBuilder& builder, engine::Rect rect, BlockDirection dir);
    // newIndices counted from the current vertex count into list materialID; none for -1.
    static void AddIndices(ChunkMeshBuilder& builder, std::span<const int> newIndices,
                           int materialID);
    // The two triangles of the quad about to be appended; none for material -1.
    static void AddFaceIndices(ChunkMeshBuilder& builder, int materialID);
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
    static engine::Vector2 InRect(engine::Vector2 uv, engine::Rect rect);  // 0 ... 1 into rect
    // By direction (Forward, Backward, Right, Left): the corner of the picture C0 starts from
    // when the top or bottom turns with the block; C1 ... C3 take the next ones round.
    static constexpr int FIRST_CORNER[4] = {0, 2, 3, 1};

    // Room for count more elements at the end of list, to be written through the pointer: one
    // capacity test per stream and shape rather than one per element, and nothing written
    // before the caller writes it.
    template <class T>
    static T* Extend(MeshStream<T>& list, std::size_t count);
    // The elements copied to the end of list as one block.
    template <class T>
    static void Append(MeshStream<T>& list, std::span<const T> elements);
};

template <class T>
inline T* MeshBuildUtils::Extend(MeshStream<T>& list, std::size_t count) {
    const std::size_t size = list.size();
    list.resize(size + count);
    return list.data() + size;
}

template <class T>
inline void MeshBuildUtils::Append(MeshStream<T>& list, std::span<const T> elements) {
    std::copy(elements.begin(), elements.end(), Extend(list, elements.size()));
}

inline void MeshBuildUtils::AddVertex(ChunkMeshBuilder& builder, engine::Vector3 vertex) {
    builder.vertices.push_back(vertex);
}

inline void MeshBuildUtils::AddVertices(ChunkMeshBuilder& builder,
                                        std::span<const engine::Vector3> newVertices,
                                        engine::Vector3 pos) {
    engine::Vector3* out = Extend(builder.vertices, newVertices.size());
    for (engine::Vector3 v : newVertices) *out++ = v + pos;
}

inline void MeshBuildUtils::AddVertices(ChunkMeshBuilder& builder,
                                        std::span<const engine::Vector3> newVertices,
                                        engine::Vector3 pos, BlockDirection dir) {
    engine::Vector3* out = Extend(builder.vertices, newVertices.size());
    for (engine::Vector3 v : newVertices) {
        *out++ = BlockDirectionUtils::TransformBlockVertex(v, dir) + pos;
    }
}

inline void MeshBuildUtils::AddNormals(ChunkMeshBuilder& builder,
                                       std::span<const engine::Vector3> newNormals) {
    Append(builder.normals, newNormals);
}

inline void MeshBuildUtils::AddNormals(ChunkMeshBuilder& builder,
                                       std::span<const engine::Vector3> newNormals,
                                       BlockDirection dir) {
    engine::Vector3* out = Extend(builder.normals, newNormals.size());
    for (engine::Vector3 n : newNormals) *out++ = BlockDirectionUtils::TransformVector(n, dir);
}

inline void MeshBuildUtils::AddNormal(ChunkMeshBuilder& builder, engine::Vector3 normal,
                                      std::size_t count) {
    engine::Vector3* out = Extend(builder.normals, count);
    for (std::size_t k = 0; k < count; ++k) out[k] = normal;
}

inline void MeshBuildUtils::AddFaceNormal(ChunkMeshBuilder& builder, engine::Vector3 normal) {
    AddNormal(builder, normal, 4);
}

inline void MeshBuildUtils::AddTexCoord(ChunkMeshBuilder& builder, engine::Vector2 uv,
                                        engine::Rect rect) {
    AddTexCoords(builder, std::span(&uv, 1), rect);
}

inline void MeshBuildUtils::AddTexCoords(ChunkMeshBuilder& builder,
                                         std::span<const engine::Vector2> uvs, engine::Rect rect) {
    engine::Vector2* out = Extend(builder.texCoords, uvs.size());
    for (engine::Vector2 uv : uvs) *out++ = InRect(uv, rect);
}

inline engine::Vector2 MeshBuildUtils::InRect(engine::Vector2 uv, engine::Rect rect) {
    return {Lerp(rect.XMin(), rect.XMax(), uv.x), Lerp(rect.YMin(), rect.YMax(), uv.y)};
}

inline void MeshBuildUtils::AddFaceTexCoords(ChunkMeshBuilder& builder, engine::Rect rect) {
    AddYFaceTexCoords(builder, rect, BlockDirection::Forward);
}

inline void MeshBuildUtils::AddYFaceTexCoords(ChunkMeshBuilder& builder, engine::Rect rect,
                                              BlockDirection dir) {
    const engine::Vector2 corners[4] = {{rect.XMin(), rect.YMin()},
                                        {rect.XMin(), rect.YMax()},
                                        {rect.XMax(), rect.YMax()},
                                        {rect.XMax(), rect.YMin()}};
    const int value = static_cast<int>(dir);
    if (value < 0 || value > 3) return;
    engine::Vector2* out = Extend(builder.texCoords, 4);
    for (int k = 0; k < 4; ++k) out[k] = corners[(FIRST_CORNER[value] + k) & 3];
}

inline void MeshBuildUtils::AddIndices(ChunkMeshBuilder& builder, std::span<const int> newIndices,
                                       int materialID) {
    if (materialID == -1) return;
    const int n = static_cast<int>(builder.vertices.size());
    int* out = Extend(builder.indices[static_cast<std::size_t>(materialID)], newIndices.size());
    for (int i : newIndices) *out++ = i + n;
}

inline void MeshBuildUtils::AddFaceIndices(ChunkMeshBuilder& builder, int materialID) {
    static constexpr int QUAD[6] = {0, 1, 2, 0, 2, 3};
    AddIndices(builder, QUAD, materialID);
}

}  // namespace voxisle

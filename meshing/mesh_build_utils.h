#pragma once
// MeshBuildUtils: the primitive appends every block builder writes with. A shape appends its
// indices first, then its vertices: the index operations count from the vertices already there.

#include <span>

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
};

inline void MeshBuildUtils::AddVertex(ChunkMeshBuilder& builder, engine::Vector3 vertex) {
    builder.vertices.push_back(vertex);
}

inline void MeshBuildUtils::AddVertices(ChunkMeshBuilder& builder,
                                        std::span<const engine::Vector3> newVertices,
                                        engine::Vector3 pos) {
    for (engine::Vector3 v : newVertices) builder.vertices.push_back(v + pos);
}

inline void MeshBuildUtils::AddVertices(ChunkMeshBuilder& builder,
                                        std::span<const engine::Vector3> newVertices,
                                        engine::Vector3 pos, BlockDirection dir) {
    for (engine::Vector3 v : newVertices) {
        builder.vertices.push_back(BlockDirectionUtils::TransformBlockVertex(v, dir) + pos);
    }
}

inline void MeshBuildUtils::AddNormals(ChunkMeshBuilder& builder,
                                       std::span<const engine::Vector3> newNormals) {
    builder.normals.insert(builder.normals.end(), newNormals.begin(), newNormals.end());
}

inline void MeshBuildUtils::AddNormals(ChunkMeshBuilder& builder,
                                       std::span<const engine::Vector3> newNormals,
                                       BlockDirection dir) {
    for (engine::Vector3 n : newNormals) {
        builder.normals.push_back(BlockDirectionUtils::TransformVector(n, dir));
    }
}

inline void MeshBuildUtils::AddFaceNormal(ChunkMeshBuilder& builder, engine::Vector3 normal) {
    for (int k = 0; k < 4; ++k) builder.normals.push_back(normal);
}

inline void MeshBuildUtils::AddTexCoord(ChunkMeshBuilder& builder, engine::Vector2 uv,
                                        engine::Rect rect) {
    builder.texCoords.emplace_back(Lerp(rect.XMin(), rect.XMax(), uv.x),
                                   Lerp(rect.YMin(), rect.YMax(), uv.y));
}

inline void MeshBuildUtils::AddTexCoords(ChunkMeshBuilder& builder,
                                         std::span<const engine::Vector2> uvs, engine::Rect rect) {
    for (engine::Vector2 uv : uvs) AddTexCoord(builder, uv, rect);
}

inline void MeshBuildUtils::AddFaceTexCoords(ChunkMeshBuilder& builder, engine::Rect rect) {
    builder.texCoords.emplace_back(rect.XMin(), rect.YMin());
    builder.texCoords.emplace_back(rect.XMin(), rect.YMax());
    builder.texCoords.emplace_back(rect.XMax(), rect.YMax());
    builder.texCoords.emplace_back(rect.XMax(), rect.YMin());
}

inline void MeshBuildUtils::AddYFaceTexCoords(ChunkMeshBuilder& builder, engine::Rect rect,
                                              BlockDirection dir) {
    const engine::Vector2 corners[4] = {{rect.XMin(), rect.YMin()},
                                        {rect.XMin(), rect.YMax()},
                                        {rect.XMax(), rect.YMax()},
                                        {rect.XMax(), rect.YMin()}};
    // The corner each of C0 ... C3 starts from: turning the block moves the picture round.
    constexpr int FIRST_CORNER[4] = {0, 2, 3, 1};  // Forward, Backward, Right, Left
    const int value = static_cast<int>(dir);
    if (value < 0 || value > 3) return;
    for (int k = 0; k < 4; ++k) builder.texCoords.push_back(corners[(FIRST_CORNER[value] + k) & 3]);
}

inline void MeshBuildUtils::AddIndices(ChunkMeshBuilder& builder, std::span<const int> newIndices,
                                       int materialID) {
    if (materialID == -1) return;
    const int n = static_cast<int>(builder.vertices.size());
    std::vector<int>& list = builder.indices[static_cast<std::size_t>(materialID)];
    for (int i : newIndices) list.push_back(i + n);
}

inline void MeshBuildUtils::AddFaceIndices(ChunkMeshBuilder& builder, int materialID) {
    if (materialID == -1) return;
    const int n = static_cast<int>(builder.vertices.size());
    std::vector<int>& list = builder.indices[static_cast<std::size_t>(materialID)];
    for (int i : {0, 1, 2, 0, 2, 3}) list.push_back(n + i);
}

}  // namespace voxisle

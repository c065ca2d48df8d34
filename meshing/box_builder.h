#pragma once
// BoxBuilder: the unit-cube face emitter every cube-like block draws with. A side is one quad
// lying 0.001 outside the cell and overhanging its edges by 0.001, so neighbouring quads overlap
// and no crack shows between them.

#include <array>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "meshing/build_utils.h"
#include "meshing/chunk_mesh_builder.h"
#include "meshing/mesh_build_utils.h"
#include "meshing/packed_faces.h"
#include "world/block_direction.h"
#include "world/block_position.h"
#include "world/block_topology.h"
#include "world/box.h"
#include "world/cube_side.h"
#include "world/face.h"
#include "world/vector3i.h"

namespace voxisle {

class BoxBuilder {
public:
    BoxBuilder() = delete;

    static constexpr float _0 = -0.001f;  // the near edge of a quad
    static constexpr float _1 = 1.001f;   // the far edge of a quad

    static const std::array<engine::Vector3, 6> normals;  // outward, in CubeSide order
    static const std::array<std::array<engine::Vector3, 4>, 6> vertices;  // the quads, by CubeSide

    // The corners of a side's quad at face depth z, in face-corner order C0 ... C3; seen from
    // outside, (C0, C1, C2) and (C0, C2, C3) run the way of a front-facing triangle.
    static constexpr std::array<engine::Vector3, 4> CreateFaceVertices(CubeSide side, float z);

    // One side of the unit cube at cell pos: its two triangles (none for material -1), four
    // corners, normals and texture corners, and a face record for the light code; or, given
    // the face, one packed quad when the builder packs faces (PackedFaces::Add).
    static void BuildFace(ChunkMeshBuilder& builder, CubeSide side, const Face& face,
                          BlockPosition pos);
    static void BuildFace(ChunkMeshBuilder& builder, CubeSide side, engine::Rect texCoord,
                          int materialID, BlockPosition pos);
    // As BuildFace, with the texture corners turned by dir: the top and bottom of turned blocks.
    static void BuildYFace(ChunkMeshBuilder& builder, CubeSide side, const Face& face,
                           BlockPosition pos, BlockDirection dir);

    // Boxes smaller than a cell (fence posts and bars, door slabs): six quads, never hidden by
    // neighbours, lit as one run with the light of their cell. Defined in box_builder_boxes.cpp.
    static const std::array<engine::Vector3, 24> boxVertices;  // the quad corners, side by side
    static const std::array<engine::Vector3, 24> boxNormals;   // each side's normal four times
    static const std::vector<int> boxIndices;                  // two triangles per side

    // A box worked out once: its corners in the cell and, per corner, the point of the unit
    // picture a full cube side would show there (BuildBox maps it into the face's atlas cell).
    struct Model {
        std::array<engine::Vector3, 24> corners;
        std::array<engine::Vector2, 24> uvs;
    };
    static Model ModelOf(const Box& box);

    static engine::Vector3 Lerp(engine::Vector3 v, const Box& box);  // a unit-cell point in box
    // Four texture coordinates in face-corner order, like AddFaceTexCoords.
    static std::array<engine::Vector2, 4> CreateFaceTexCoords(float xMin, float yMin, float xMax,
                                                              float yMax);
    // Each side shows the part of the face's picture a full cube side would show there.
    static void BuildBox(ChunkMeshBuilder& builder, const Box& box, const Face& face,
                         BlockPosition pos);
    static void BuildBox(ChunkMeshBuilder& builder, const Model& box, const Face& face,
                         BlockPosition pos);  // the same, the box worked out before
    // With a texture coordinate given per box vertex, the box turned by dir about the cell.
    static void BuildBox(ChunkMeshBuilder& builder, const Box& box,
                         std::span<const engine::Vector2> boxTexCoords, const Face& face,
                         BlockPosition pos, BlockDirection dir);
    // A box turned about the cell, worked out once: its corners in the cell and their normals.
    struct Turned {
        std::array<engine::Vector3, 24> corners, normals;
    };
    static Turned TurnedOf(const Box& box, BlockDirection dir);
    static void BuildBox(ChunkMeshBuilder& builder, const Turned& box,
                         std::span<const engine::Vector2> boxTexCoords, const Face& face,
                         BlockPosition pos);  // as the turned box above, worked out before
};

constexpr std::array<engine::Vector3, 4> BoxBuilder::CreateFaceVertices(CubeSide side, float z) {
    return {BuildUtils::TransformBlockVertex(side, _1, _0, z),
            BuildUtils::TransformBlockVertex(side, _1, _1, z),
            BuildUtils::TransformBlockVertex(side, _0, _1, z),
            BuildUtils::TransformBlockVertex(side, _0, _0, z)};
}

inline constexpr std::array<engine::Vector3, 6> BoxBuilder::normals{
    engine::Vector3(0, 0, 1),  engine::Vector3(0, 0, -1), engine::Vector3(1, 0, 0),
    engine::Vector3(-1, 0, 0), engine::Vector3(0, 1, 0),  engine::Vector3(0, -1, 0)};

inline constexpr std::array<std::array<engine::Vector3, 4>, 6> BoxBuilder::vertices{
    CreateFaceVertices(CubeSide::Front, _1), CreateFaceVertices(CubeSide::Back, _1),
    CreateFaceVertices(CubeSide::Right, _1), CreateFaceVertices(CubeSide::Left, _1),
    CreateFaceVertices(CubeSide::Top, _1),   CreateFaceVertices(CubeSide::Bottom, _1)};

inline void BoxBuilder::BuildFace(ChunkMeshBuilder& builder, CubeSide side, const Face& face,
                                  BlockPosition pos) {
    if (PackedFaces::Add(builder, PackedFaces::CUBE, side, face, engine::PackedVertex::WHOLE_TILE,
                         0, pos)) {
        return;
    }
    BuildFace(builder, side, face.rect, face.materialID, pos);
}

inline void BoxBuilder::BuildFace(ChunkMeshBuilder& builder, CubeSide side, engine::Rect texCoord,
                                  int materialID, BlockPosition pos) {
    const auto s = static_cast<std::size_t>(side);
    MeshBuildUtils::AddFaceIndices(builder, materialID);
    MeshBuildUtils::AddVertices(builder, vertices[s], engine::Vector3(pos));
    MeshBuildUtils::AddFaceNormal(builder, normals[s]);
    MeshBuildUtils::AddFaceTexCoords(builder, texCoord);
    builder.topology.emplace_back(pos, side);
}

inline void BoxBuilder::BuildYFace(ChunkMeshBuilder& builder, CubeSide side, const Face& face,
                                   BlockPosition pos, BlockDirection dir) {
    const int turn = static_cast<int>(dir);
    if (turn >= 0 && turn <= 3 &&
        PackedFaces::Add(builder, PackedFaces::CUBE, side, face, engine::PackedVertex::WHOLE_TILE,
                         MeshBuildUtils::FIRST_CORNER[turn], pos)) {
        return;
    }
    const auto s = static_cast<std::size_t>(side);
    MeshBuildUtils::AddFaceIndices(builder, face.materialID);
    MeshBuildUtils::AddVertices(builder, vertices[s], engine::Vector3(pos));
    MeshBuildUtils::AddFaceNormal(builder, normals[s]);
    MeshBuildUtils::AddYFaceTexCoords(builder, face.rect, dir);
    builder.topology.emplace_back(pos, side);
}

}  // namespace voxisle

/*
 * Appends a plant's two quads to a mesh builder from fixed tables moved to the cell, then records
 * one light run over all the vertices it added. The preview overload runs the same code at the
 * origin on a fresh builder.
 */
#include "meshing/cross_builder.h"

#include "meshing/mesh_build_utils.h"
#include "world/shapes/cross_shape.h"

namespace voxisle {

void CrossBuilder::Build(ChunkMeshBuilder& builder, const CrossShape& cross, BlockPosition pos) {
    if (!cross.face) return;
    const Face& face = *cross.face;
    const engine::Vector3 offset(pos);
    MeshBuildUtils::AddIndices(builder, indices, face.materialID);
    MeshBuildUtils::AddVertices(builder, vertices, offset);
    MeshBuildUtils::AddNormals(builder, normals[0]);
    MeshBuildUtils::AddTexCoords(builder, texCoords, face.rect);
    // The reverse side needs vertices of its own because its normals are opposite; 8 + 8 gives the
    // 16 recorded below.
    if (cross.doubleSided) {
        MeshBuildUtils::AddIndices(builder, invIndices, face.materialID);
        MeshBuildUtils::AddVertices(builder, vertices, offset);
        MeshBuildUtils::AddNormals(builder, normals[1]);
        MeshBuildUtils::AddTexCoords(builder, texCoords, face.rect);
    }
    // A plant has no sides of its own to shade: the whole run takes its cell's light.
    builder.topology.emplace_back(pos, BlockTopologyType::Vertex, cross.doubleSided ? 16 : 8);
}

ChunkMeshBuilder CrossBuilder::Build(const CrossShape& cross) {
    ChunkMeshBuilder builder;
    Build(builder, cross, BlockPosition::zero);
    return builder;
}

}  // namespace voxisle

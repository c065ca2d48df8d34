/*
 * Copies a kind's model into the index and vertex streams of a ChunkMeshBuilder, either turned and
 * moved for a chunk cell or as it stands for a preview. A kind without a mesh or a face adds
 * nothing.
 */
#include "meshing/mesh_builder.h"

#include "meshing/mesh_build_utils.h"
#include "world/shapes/mesh_shape.h"

namespace voxisle {

void MeshBuilder::Build(ChunkMeshBuilder& builder, const MeshShape& model, DataBlock block,
                        BlockPosition pos) {
    if (model.mesh == nullptr || !model.face) return;
    const BlockDirection dir = block.GetDirection();
    // AddIndices offsets by the current vertex count, so it must come first: with 24 vertices
    // present, model index 2 becomes 26. After AddVertices it would point past this model.
    MeshBuildUtils::AddIndices(builder, model.indices, model.face->materialID);
    MeshBuildUtils::AddVertices(builder, model.vertices, engine::Vector3(pos), dir);
    MeshBuildUtils::AddNormals(builder, model.normals, dir);
    MeshBuildUtils::AddTexCoords(builder, model.uvs, model.face->rect);
    builder.topology.emplace_back(pos, BlockTopologyType::Model,
                                  static_cast<int>(model.vertices.size()));
}

ChunkMeshBuilder MeshBuilder::Build(const MeshShape& model) {
    ChunkMeshBuilder builder;
    if (model.mesh == nullptr || !model.face) return builder;
    MeshBuildUtils::AddIndices(builder, model.indices, model.face->materialID);
    MeshBuildUtils::AddVertices(builder, model.vertices, engine::Vector3(0.0f));
    MeshBuildUtils::AddNormals(builder, model.normals);
    MeshBuildUtils::AddTexCoords(builder, model.uvs, model.face->rect);
    return builder;
}

}  // namespace voxisle

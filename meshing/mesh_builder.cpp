/*
 * Copies model-shaped blocks into a mesh from tables that are turned ahead of time. Prepare makes
 * four turned copies of the positions and normals and one set of atlas coordinates; the Build that
 * takes a chunk's builder then only picks the row of the block's direction. Prepare therefore has
 * to run before that Build, and again whenever the model's vertices, normals, uvs or face change.
 * The preview Build reads the raw model and needs no tables.
 */
#include "meshing/mesh_builder.h"

#include <span>

#include "meshing/mesh_build_utils.h"
#include "world/shapes/mesh_shape.h"

namespace voxisle {

void MeshBuilder::Build(ChunkMeshBuilder& builder, const MeshShape& model, DataBlock block,
                        BlockPosition pos) {
    if (model.mesh == nullptr || !model.face) return;
    // Used as a row index without a check: Prepare fills rows 0 to 3, so the direction has to be
    // one of those.
    const auto dir = static_cast<std::size_t>(block.GetDirection());
    const std::vector<engine::Vector3>& turned = model.turnedVertices[dir];
    MeshBuildUtils::AddIndices(builder, model.indices, model.face->materialID);
    MeshBuildUtils::AddVertices(builder, turned, engine::Vector3(pos));
    MeshBuildUtils::AddNormals(builder, model.turnedNormals[dir]);
    MeshBuildUtils::Append(builder.texCoords, std::span<const engine::Vector2>(model.atlasUVs));
    builder.topology.emplace_back(pos, BlockTopologyType::Model, static_cast<int>(turned.size()));
}

void MeshBuilder::Prepare(MeshShape& model) {
    // Cleared before the face check, so a model without a face ends with empty tables instead of
    // old ones, and a second call does not append a second copy.
    for (std::size_t d = 0; d < 4; ++d) {
        model.turnedVertices[d].clear();
        model.turnedNormals[d].clear();
    }
    model.atlasUVs.clear();
    if (!model.face) return;
    for (std::size_t d = 0; d < 4; ++d) {
        const auto dir = static_cast<BlockDirection>(d);
        for (const engine::Vector3 v : model.vertices) {
            model.turnedVertices[d].push_back(BlockDirectionUtils::TransformBlockVertex(v, dir));
        }
        for (const engine::Vector3 n : model.normals) {
            model.turnedNormals[d].push_back(BlockDirectionUtils::TransformVector(n, dir));
        }
    }
    const engine::Rect rect = model.face->rect;
    // Turning moves corners but not their place in the texture, so one set serves all four
    // directions.
    for (const engine::Vector2 uv : model.uvs) {
        model.atlasUVs.push_back(MeshBuildUtils::InRect(uv, rect));
    }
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

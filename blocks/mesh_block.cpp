#include "blocks/mesh_block.h"

#include <glm/common.hpp>
#include <stdexcept>

#include "engine/render/mesh.h"
#include "meshing/mesh_builder.h"

namespace voxisle {

void MeshBlock::Init() {
    if (mesh == nullptr) return;
    const engine::Vector3 toCell(0.5f);
    vertices = mesh->Vertices();
    for (engine::Vector3& v : vertices) v += toCell;
    normals = mesh->Normals();
    uvs = mesh->UVs();
    // A chunk mesh keeps its vertex streams in step; a model missing one would break them all.
    if (normals.size() != vertices.size() || uvs.size() != vertices.size()) {
        throw std::invalid_argument("model of kind " + name + " needs one normal and one texture " +
                                    "coordinate per vertex");
    }
    indices.clear();
    for (int subMesh = 0; subMesh < mesh->SubMeshCount(); ++subMesh) {
        const std::vector<int>& triangles = mesh->GetTriangles(subMesh);
        indices.insert(indices.end(), triangles.begin(), triangles.end());
    }
    engine::Vector3 lo(0.0f), hi(0.0f);
    if (!mesh->Vertices().empty()) lo = hi = mesh->Vertices().front();
    for (engine::Vector3 v : mesh->Vertices()) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    bounds = Box::CenterSize((lo + hi) * 0.5f + toCell, hi - lo);
}

DataBlock MeshBlock::Create(BlockDirection dir) { return DataBlock(this, dir); }

void MeshBlock::Build(ChunkMeshBuilder& builder, DataBlock block, BlockPosition pos, int) const {
    MeshBuilder::Build(builder, *this, block, pos);
}

ChunkMeshBuilder MeshBlock::Build() const { return MeshBuilder::Build(*this); }

}  // namespace voxisle

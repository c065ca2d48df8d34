/*
 * Turns a model asset into the shape the chunk mesher reads and draws cells from that copy.
 * ShapeOf moves the vertices into the cell, joins the sub-meshes and measures the bounds; Init
 * stores the result in the kind. Init must run again after the mesh or face changes, since Build
 * does not renew the copy.
 */
#include "blocks/mesh_block.h"

#include <glm/common.hpp>
#include <stdexcept>
#include <string>

#include "engine/render/mesh.h"
#include "meshing/mesh_builder.h"

namespace voxisle {

MeshShape MeshBlock::ShapeOf(const engine::Mesh& model, const std::optional<Face>& face,
                             std::string_view kindName) {
    MeshShape shape;
    shape.face = face;
    shape.mesh = &model;
    const engine::Vector3 toCell(0.5f);
    shape.vertices = model.Vertices();
    // The model spans -0.5 to 0.5 on each axis; adding 0.5 moves it to 0 to 1.
    for (engine::Vector3& v : shape.vertices) v += toCell;
    shape.normals = model.Normals();
    shape.uvs = model.UVs();
    // A chunk mesh keeps its vertex streams in step; a model missing one would break them all.
    if (shape.normals.size() != shape.vertices.size() ||
        shape.uvs.size() != shape.vertices.size()) {
        throw std::invalid_argument("model of kind " + std::string(kindName) +
                                    " needs one normal and one texture coordinate per vertex");
    }
    for (int subMesh = 0; subMesh < model.SubMeshCount(); ++subMesh) {
        const std::vector<int>& triangles = model.GetTriangles(subMesh);
        shape.indices.insert(shape.indices.end(), triangles.begin(), triangles.end());
    }
    // Starting from a real vertex keeps the origin out of the bounds. A slab with y from -0.5 to 0
    // gets centre -0.25 + 0.5 = 0.25 and height 0.5.
    engine::Vector3 lo(0.0f), hi(0.0f);
    if (!model.Vertices().empty()) lo = hi = model.Vertices().front();
    for (engine::Vector3 v : model.Vertices()) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    shape.bounds = Box::CenterSize((lo + hi) * 0.5f + toCell, hi - lo);
    MeshBuilder::Prepare(shape);
    return shape;
}

void MeshBlock::Init() {
    if (mesh == nullptr) return;
    // Overwrites only the MeshShape part; the face is passed in because it is part of what gets
    // replaced.
    static_cast<MeshShape&>(*this) = ShapeOf(*mesh, face, name);
}

DataBlock MeshBlock::Create(BlockDirection dir) { return DataBlock(this, dir); }

void MeshBlock::Build(ChunkMeshBuilder& builder, DataBlock block, BlockPosition pos, int) const {
    MeshBuilder::Build(builder, *this, block, pos);
}

ChunkMeshBuilder MeshBlock::Build() const { return MeshBuilder::Build(*this); }

}  // namespace voxisle

#pragma once
// MeshBuilder: meshes model blocks from the copies their kind took of its model, turned with the
// cell's direction. Models are never hidden by neighbours and are lit as one run.

#include "meshing/chunk_mesh_builder.h"
#include "world/block_position.h"
#include "world/data_block.h"

namespace voxisle {

struct MeshShape;

class MeshBuilder {
public:
    MeshBuilder() = delete;

    // The model turned by block's direction and moved to pos, as one Model run, copied from the
    // tables Prepare filled.
    static void Build(ChunkMeshBuilder& builder, const MeshShape& model, DataBlock block,
                      BlockPosition pos);
    // Fills the model's turned copies and its atlas coordinates from its vertices, normals, uvs
    // and face; empty without a face.
    static void Prepare(MeshShape& model);
    // Preview: the model unturned at the origin, without a topology run (previews are not lit);
    // empty when the kind has no model.
    static ChunkMeshBuilder Build(const MeshShape& model);
};

}  // namespace voxisle

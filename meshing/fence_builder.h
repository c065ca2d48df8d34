#pragma once
// FenceBuilder: meshes a fence cell as boxes: its post, then the bars of each axis on which it
// connects to a neighbour, textures projected from the cell's face.

#include "meshing/chunk_mesh_builder.h"
#include "world/block_position.h"

namespace voxisle {

class FenceBlock;

class FenceBuilder {
public:
    FenceBuilder() = delete;

    // The fence cell at index of builder.chunk: post, x bars if any, z bars if any.
    static void Build(ChunkMeshBuilder& builder, const FenceBlock& fence, BlockPosition pos,
                      int index);
    static ChunkMeshBuilder Build(const FenceBlock& fence);  // preview: bars right across both axes
};

}  // namespace voxisle

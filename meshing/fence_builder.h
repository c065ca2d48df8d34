#pragma once
// FenceBuilder: meshes a fence cell as boxes: its post, then the bars of each axis on which it
// connects to a neighbour, textures projected from the cell's face.

#include "meshing/chunk_mesh_builder.h"
#include "world/block_position.h"

namespace voxisle {

struct FenceShape;

class FenceBuilder {
public:
    FenceBuilder() = delete;

    // The fence cell at index of builder.chunk: post, x bars if any, z bars if any.
    static void Build(ChunkMeshBuilder& builder, const FenceShape& fence, BlockPosition pos,
                      int index);
    static ChunkMeshBuilder Build(const FenceShape& fence);  // preview: bars right across both axes
};

}  // namespace voxisle

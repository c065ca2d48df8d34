#pragma once
// ChunkBuilder: turns the cells of one chunk into mesh buffers: the drawn cells gathered by their
// kinds' shape classes, then each class drawn by its builder, in storage order within the class.

#include "meshing/chunk_mesh_builder.h"
#include "world/chunk.h"

namespace voxisle {

class ChunkBuilder {
public:
    // Fills `builder` with the chunk's geometry. Safe on a worker thread while no other thread
    // uses the same builder; reads cells, neighbours and the catalogue only.
    static void BuildChunk(ChunkMeshBuilder& builder, const Chunk& chunk);
    // Fills the one builder of main-thread rebuilds (packing faces) and returns it. Main thread
    // only.
    static ChunkMeshBuilder& BuildChunk(const Chunk& chunk);
};

}  // namespace voxisle

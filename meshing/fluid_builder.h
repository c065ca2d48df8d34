#pragma once
// FluidBuilder: meshes fluid cells as full cubes. A side is drawn only towards a cell that is not
// a fluid and can be seen through; the surface is drawn under any non-fluid, opaque or not.

#include "meshing/chunk_mesh_builder.h"
#include "world/block_position.h"

namespace voxisle {

class Chunk;
struct FluidShape;

class FluidBuilder {
public:
    FluidBuilder() = delete;

    // The visible sides of the fluid cell at index of builder.chunk, Front ... Bottom.
    static void Build(ChunkMeshBuilder& builder, const FluidShape& fluid, BlockPosition pos,
                      int index);
    static ChunkMeshBuilder Build(const FluidShape& fluid);  // preview: six sides at the origin
    // The same build given the sides that show, bit s for CubeSide s, for callers that tested
    // them by the rules below.
    static void BuildSides(ChunkMeshBuilder& builder, const FluidShape& fluid, BlockPosition pos,
                           unsigned visible);

    static bool IsFrontVisible(const Chunk& chunk, int index);
    static bool IsBackVisible(const Chunk& chunk, int index);
    static bool IsRightVisible(const Chunk& chunk, int index);
    static bool IsLeftVisible(const Chunk& chunk, int index);
    static bool IsTopVisible(const Chunk& chunk, int index);  // also under an opaque block
    static bool IsBottomVisible(const Chunk& chunk, int index);
};

}  // namespace voxisle

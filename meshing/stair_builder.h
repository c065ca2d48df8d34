#pragma once
// StairBuilder: meshes stairs from a fixed step model turned with the cell's direction. Each side
// of the model is one run lit with its cell's light; the risers and treads never cover a whole
// side, so only the back, the two profiles and the bottom are hidden by opaque neighbours.

#include <array>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "meshing/chunk_mesh_builder.h"
#include "world/block_direction.h"
#include "world/block_position.h"
#include "world/cube_side.h"
#include "world/data_block.h"

namespace voxisle {

class Chunk;
struct StairShape;

class StairBuilder {
public:
    StairBuilder() = delete;

    // The unturned model (steps facing +z: full height over z 0 ... 0.5, half height beyond),
    // by CubeSide; corners sit exactly on the cell, without the cube quads' overhang.
    static const std::array<std::span<const engine::Vector3>, 6> vertices;
    static const std::array<std::vector<int>, 6> indices;  // triangles of each side's quads
    // Taken on the unturned model, so the texture stays on the model as it turns.
    static const std::array<std::vector<engine::Vector2>, 6> texCoords;

    // The cell's stair at pos turned by block's direction, hidden sides left out.
    static void Build(ChunkMeshBuilder& builder, const StairShape& stair, DataBlock block,
                      BlockPosition pos, int index);
    // The same given the cells across that are see-through, bit s for the world's CubeSide s
    // (SeeThroughSides), for callers that know them.
    static void BuildSides(ChunkMeshBuilder& builder, const StairShape& stair, DataBlock block,
                           BlockPosition pos, unsigned seeThrough);
    // Bit s set when the neighbour across CubeSide s of the cell at index can be seen through.
    static unsigned SeeThroughSides(const Chunk& chunk, int index);
    static ChunkMeshBuilder Build(const StairShape& stair);  // preview: unturned, every side
    // One model side, turned by dir and moved to pos, as one Model run.
    static void BuildFace(ChunkMeshBuilder& builder, const StairShape& block, CubeSide iSide,
                          BlockPosition pos, BlockDirection dir);
    // The outward normal of the model side turned by dir, count times.
    static void AddNormals(ChunkMeshBuilder& builder, CubeSide side, BlockDirection dir, int count);
    static std::vector<engine::Vector2> ComputeTexCoords(std::span<const engine::Vector3> corners,
                                                         CubeSide side);
};

}  // namespace voxisle

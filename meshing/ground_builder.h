#pragma once
// GroundBuilder: meshes ground blocks. Each of the side, top and bottom pictures covers 4 x 4
// blocks, so a block shows the quarter cell its position picks; every visible upright side also
// gets a wing, a flap of grass slanting out and down from its top edge, lit by the cell above.

#include <array>

#include "engine/core/math.h"
#include "meshing/chunk_mesh_builder.h"
#include "world/block_direction.h"
#include "world/block_position.h"
#include "world/cube_side.h"
#include "world/face.h"
#include "world/vector2i.h"

namespace voxisle {

struct GroundShape;

class GroundBuilder {
public:
    GroundBuilder() = delete;

    // By upright side (Front 0, Back 1, Right 2, Left 3; the BlockDirection numbers): the wing's
    // corners C0 ... C3 along the top edge and out at its free edge, its normal (up and out), and
    // its band of the wings picture (band 0, the lowest, for Front).
    static const std::array<std::array<engine::Vector3, 4>, 4> wingsVertices;
    static const std::array<engine::Vector3, 4> wingsNormals;
    static const std::array<std::array<engine::Vector2, 4>, 4> wingsTexCoords;

    // The visible sides of the ground cell at index of builder.chunk, each upright one followed
    // by its wing; culled like a cube. The cell's direction bits are ignored.
    static void Build(ChunkMeshBuilder& builder, const GroundShape& ground, BlockPosition pos,
                      int index);
    static ChunkMeshBuilder Build(const GroundShape& ground);  // preview: whole pictures, all wings
    // The same build given the sides that show (CubeBuilder::VisibleSides), for callers that
    // tested them.
    static void BuildSides(ChunkMeshBuilder& builder, const GroundShape& ground, BlockPosition pos,
                           unsigned visible);
    // The wing of upright side iSide (0 ... 3), one Vertex run lit by the cell above pos.
    static void BuildWing(ChunkMeshBuilder& builder, int iSide, const Face& face,
                          BlockPosition pos);

    // Side of the ground cell at pos showing its quarter cell of the face's picture.
    static void BuildQuarterFace(ChunkMeshBuilder& builder, CubeSide side, const Face& face,
                                 BlockPosition pos);
    // The quarter cell of rect that the block at pos shows on side; the quarter cell (column,
    // row) uv of rect, as the packed quads' table computes it.
    static engine::Rect Offset(CubeSide side, engine::Rect rect, BlockPosition pos);
    static engine::Rect Offset(engine::Rect rect, Vector2i uv);
    // The block's place (0 ... 3, 0 ... 3) in the 4 x 4 picture of side, growing the way the
    // side's texture runs.
    static Vector2i GetOffsetUV(CubeSide side, BlockPosition pos);

    // Table construction: band i of the wings picture in corner order; corners turned with the
    // block (a new array).
    static std::array<engine::Vector2, 4> CreateWingTexCoords(int i);
    static std::array<engine::Vector3, 4> TransformVertices(
        const std::array<engine::Vector3, 4>& vertices, BlockDirection dir);

private:
    static constexpr int TILE_SIZE = 4;
};

}  // namespace voxisle

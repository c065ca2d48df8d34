#pragma once
// CactusBuilder: meshes cacti as cubes with their four upright sides inset by 1/16. The inset
// sides are always drawn; top and bottom are hidden inside a column of cacti or against an opaque
// neighbour.

#include <array>
#include <optional>

#include "meshing/box_builder.h"
#include "meshing/chunk_mesh_builder.h"
#include "world/block_position.h"
#include "world/cube_side.h"
#include "world/face.h"

namespace voxisle {

class Chunk;
struct CactusShape;

class CactusBuilder {
public:
    CactusBuilder() = delete;

    // By CubeSide: the four upright sides at face depth 15/16, still spanning the whole cell
    // across and up (so their corners cross and stick out past each other); top and bottom on
    // the cell boundary.
    static const std::array<std::array<engine::Vector3, 4>, 6> vertices;

    static void Build(ChunkMeshBuilder& builder, const CactusShape& cactus, BlockPosition pos,
                      int index);
    static ChunkMeshBuilder Build(const CactusShape& cactus);  // preview: six sides at the origin
    // The cube face emitter with the inset corners; an unset face draws nothing.
    static void BuildFace(ChunkMeshBuilder& builder, CubeSide side, const std::optional<Face>& face,
                          BlockPosition pos);
    // The cell above (below) is see-through and holds no cactus.
    static bool IsTopFaceVisible(const Chunk& chunk, int index);
    static bool IsBottomFaceVisible(const Chunk& chunk, int index);
    // The four upright sides, always; top and bottom as asked (the tests above, done by the
    // caller).
    static void BuildSides(ChunkMeshBuilder& builder, const CactusShape& cactus, BlockPosition pos,
                           bool withTop, bool withBottom);

private:
    static constexpr float max = 0.9375f;  // face depth of the upright sides
};

inline constexpr std::array<std::array<engine::Vector3, 4>, 6> CactusBuilder::vertices{
    BoxBuilder::CreateFaceVertices(CubeSide::Front, max),
    BoxBuilder::CreateFaceVertices(CubeSide::Back, max),
    BoxBuilder::CreateFaceVertices(CubeSide::Right, max),
    BoxBuilder::CreateFaceVertices(CubeSide::Left, max),
    BoxBuilder::CreateFaceVertices(CubeSide::Top, 1.0f),
    BoxBuilder::CreateFaceVertices(CubeSide::Bottom, 1.0f)};

}  // namespace voxisle

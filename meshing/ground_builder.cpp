/*
 * Appends a ground cell's visible sides, each showing one cell of its picture, plus a sloping quad
 * at each visible upright side when the shape has a wings material. Build gets the mask of sides
 * from CubeBuilder; BuildSides walks it and hands the work to BuildQuarterFace and BuildWing. The
 * wing tables are derived at startup, corners and normals by turning the front wing, and are
 * indexed by upright side number.
 */
#include "meshing/ground_builder.h"

#include <bit>
#include <glm/geometric.hpp>

#include "meshing/box_builder.h"
#include "meshing/cube_builder.h"
#include "meshing/mesh_build_utils.h"
#include "meshing/packed_faces.h"
#include "world/shapes/ground_shape.h"

namespace voxisle {

namespace {
// Must change together with TILE_SIZE: GetOffsetUV counts cells with that one and Offset scales
// them with this.
constexpr float TILE_FRACTION = 0.25f;  // 1 / TILE_SIZE

// The front wing hangs from the block's top front edge: a third of a block out along +z and
// down at atan(1/2) below the horizontal.
const engine::Vector3 FRONT_SLOPE = glm::normalize(engine::Vector3(0, -0.5f, 1)) / 3.0f;
// The cross product points along (0, 1, 0.5), up and outward; with its operands swapped it would
// point down into the block.
const engine::Vector3 FRONT_NORMAL = glm::normalize(glm::cross(FRONT_SLOPE, {1, 0, 0}));

// The last two corners are the first two moved along the slope, in reverse order, so the four run
// round the quad as the triangles 0 1 2 and 0 2 3 need.
std::array<engine::Vector3, 4> FrontWing() {
    const engine::Vector3 c0(BoxBuilder::_1, BoxBuilder::_1, BoxBuilder::_1);
    const engine::Vector3 c1(BoxBuilder::_0, BoxBuilder::_1, BoxBuilder::_1);
    return {c0, c1, c1 + FRONT_SLOPE, c0 + FRONT_SLOPE};
}
}  // namespace

// The tables read FRONT_SLOPE and FRONT_NORMAL while being initialised, so they must stay below
// them in the file.
const std::array<std::array<engine::Vector3, 4>, 4> GroundBuilder::wingsVertices = {
    FrontWing(), TransformVertices(FrontWing(), BlockDirection::Backward),
    TransformVertices(FrontWing(), BlockDirection::Right),
    TransformVertices(FrontWing(), BlockDirection::Left)};

const std::array<engine::Vector3, 4> GroundBuilder::wingsNormals = {
    FRONT_NORMAL, BlockDirectionUtils::TransformVector(FRONT_NORMAL, BlockDirection::Backward),
    BlockDirectionUtils::TransformVector(FRONT_NORMAL, BlockDirection::Right),
    BlockDirectionUtils::TransformVector(FRONT_NORMAL, BlockDirection::Left)};

const std::array<std::array<engine::Vector2, 4>, 4> GroundBuilder::wingsTexCoords = {
    CreateWingTexCoords(0), CreateWingTexCoords(1), CreateWingTexCoords(2), CreateWingTexCoords(3)};

void GroundBuilder::Build(ChunkMeshBuilder& builder, const GroundShape& ground, BlockPosition pos,
                          int index) {
    BuildSides(builder, ground, pos, CubeBuilder::VisibleSides(*builder.chunk, index));
}

void GroundBuilder::BuildSides(ChunkMeshBuilder& builder, const GroundShape& ground,
                               BlockPosition pos, unsigned visible) {
    // With nothing visible no face is read; otherwise side and wings must both be set, and top or
    // bottom when its bit is.
    if (visible == 0) return;
    const Face& side = *ground.side;
    // Wings without a material are skipped whole: BuildWing would leave out their indices but
    // still append vertices, normals and a topology run.
    const bool withWings = ground.wings->materialID != -1;
    // Set bits taken lowest first: the sides in CubeSide order, one branch per side shown.
    for (unsigned left = visible & 63u; left != 0; left &= left - 1) {
        const int s = std::countr_zero(left);
        if (s < 4) {
            BuildQuarterFace(builder, static_cast<CubeSide>(s), side, pos);
            if (withWings) BuildWing(builder, s, *ground.wings, pos);
        } else {
            BuildQuarterFace(builder, static_cast<CubeSide>(s),
                             s == static_cast<int>(CubeSide::Top) ? *ground.top : *ground.bottom,
                             pos);
        }
    }
}

void GroundBuilder::BuildQuarterFace(ChunkMeshBuilder& builder, CubeSide side, const Face& face,
                                     BlockPosition pos) {
    // Worked out once for both paths below, so the packed quad and the fallback face show the same
    // cell.
    const Vector2i uv = GetOffsetUV(side, pos);
    if (PackedFaces::Add(builder, PackedFaces::CUBE, side, face,
                         engine::PackedVertex::Quarter(uv.x, uv.y), 0, pos)) {
        return;
    }
    BoxBuilder::BuildFace(builder, side, Offset(face.rect, uv), face.materialID, pos);
}

ChunkMeshBuilder GroundBuilder::Build(const GroundShape& ground) {
    ChunkMeshBuilder builder;
    const BlockPosition origin = BlockPosition::zero;
    const Face& side = ground.side.value();
    BoxBuilder::BuildFace(builder, CubeSide::Front, side, origin);
    BoxBuilder::BuildFace(builder, CubeSide::Back, side, origin);
    BoxBuilder::BuildFace(builder, CubeSide::Right, side, origin);
    BoxBuilder::BuildFace(builder, CubeSide::Left, side, origin);
    BoxBuilder::BuildFace(builder, CubeSide::Top, ground.top.value(), origin);
    BoxBuilder::BuildFace(builder, CubeSide::Bottom, ground.bottom.value(), origin);
    const Face& wings = ground.wings.value();
    if (wings.materialID != -1) {
        for (int s = 0; s < 4; ++s) BuildWing(builder, s, wings, origin);
    }
    return builder;
}

void GroundBuilder::BuildWing(ChunkMeshBuilder& builder, int iSide, const Face& face,
                              BlockPosition pos) {
    const auto s = static_cast<std::size_t>(iSide);
    // Goes before the vertices, since indices count from the current vertex total: with 20 there,
    // the quad gets 20 21 22 and 20 22 23.
    MeshBuildUtils::AddFaceIndices(builder, face.materialID);
    MeshBuildUtils::AddVertices(builder, wingsVertices[s], engine::Vector3(pos));
    MeshBuildUtils::AddFaceNormal(builder, wingsNormals[s]);
    MeshBuildUtils::AddTexCoords(builder, wingsTexCoords[s], face.rect);
    // Lit evenly by the cell above; at the chunk's top layer that is y 32, the chunk above's
    // lowest cell, which the light code reads by world position.
    builder.topology.emplace_back(pos + Vector3i::up, BlockTopologyType::Vertex, 4);
}

engine::Rect GroundBuilder::Offset(CubeSide side, engine::Rect rect, BlockPosition pos) {
    return Offset(rect, GetOffsetUV(side, pos));
}

// A rect at (0.5, 0) sized 0.25 by 0.25 with uv (3, 1) gives a cell at (0.6875, 0.0625) sized
// 0.0625 each way.
engine::Rect GroundBuilder::Offset(engine::Rect rect, Vector2i uv) {
    const float width = rect.width * TILE_FRACTION;
    const float height = rect.height * TILE_FRACTION;
    return {rect.x + width * static_cast<float>(uv.x), rect.y + height * static_cast<float>(uv.y),
            width, height};
}

// Neighbouring blocks take neighbouring cells, so the picture runs on across them and repeats
// after four. At (5, 2, 1) Front gives (-5, 2), masked to (3, 2); the block at x 6 gets column 2.
Vector2i GroundBuilder::GetOffsetUV(CubeSide side, BlockPosition pos) {
    const int x = pos.x, y = pos.y, z = pos.z;
    Vector2i uv;
    switch (side) {
        case CubeSide::Front:
            uv = {-x, y};
            break;
        case CubeSide::Back:
            uv = {x, y};
            break;
        case CubeSide::Right:
            uv = {z, y};
            break;
        case CubeSide::Left:
            uv = {-z, y};
            break;
        case CubeSide::Top:
            uv = {-x, -z};
            break;
        case CubeSide::Bottom:
            uv = {-x, z};
            break;
    }
    // The non-negative remainder: on two's complement ints, masking is the modulo that rounds
    // down (-1 -> 3, -6 -> 2).
    return {uv.x & (TILE_SIZE - 1), uv.y & (TILE_SIZE - 1)};
}

// Band 1 spans y 0.251 to 0.5; the small inset keeps its low edge off the band beneath. The first
// two corners, on the block's edge, get the high side of the band and the free edge the low one.
std::array<engine::Vector2, 4> GroundBuilder::CreateWingTexCoords(int i) {
    const float low = static_cast<float>(i) / TILE_SIZE + 0.001f;
    const float high = static_cast<float>(i + 1) / TILE_SIZE;
    return {engine::Vector2(0, high), engine::Vector2(1, high), engine::Vector2(1, low),
            engine::Vector2(0, low)};
}

// Corner i stays corner i, so the same triangles and texture corners fit the wing on every side.
std::array<engine::Vector3, 4> GroundBuilder::TransformVertices(
    const std::array<engine::Vector3, 4>& vertices, BlockDirection dir) {
    std::array<engine::Vector3, 4> turned;
    for (std::size_t i = 0; i < turned.size(); ++i) {
        turned[i] = BlockDirectionUtils::TransformBlockVertex(vertices[i], dir);
    }
    return turned;
}

}  // namespace voxisle

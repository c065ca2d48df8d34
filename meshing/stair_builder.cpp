/*
 * Builds a stair from a fixed two-step model, one run for each side it emits. The corners and
 * normals are turned for all four directions at compile time, and BuildFace copies the row it
 * needs; indices and texture coordinates come from the unturned model and serve every direction.
 * Neighbours are known by world side but faces are listed by model side, so BuildSides turns a
 * model side before it tests the visibility mask. The tables are all indexed by CubeSide and have
 * to keep its order.
 */
#include "meshing/stair_builder.h"

#include <array>
#include <cstddef>
#include <span>

#include "meshing/box_builder.h"
#include "meshing/build_utils.h"
#include "meshing/mesh_build_utils.h"
#include "world/chunk.h"
#include "world/shapes/stair_shape.h"

namespace voxisle {

namespace {

using engine::Vector3;

// Front holds the two risers, Top the two treads, Right and Left the L-shaped profiles.
constexpr Vector3 FRONT[] = {{1, 1, 0.5f}, {0, 1, 0.5f}, {0, 0.5f, 0.5f}, {1, 0.5f, 0.5f},
                             {1, 0.5f, 1}, {0, 0.5f, 1}, {0, 0, 1},       {1, 0, 1}};
constexpr Vector3 BACK[] = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
// Walks the L from the bottom of the back edge: up, along the top to z 0.5, down the riser to y
// 0.5, out to z 1 and down. LEFT lists the same outline at x 0.
constexpr Vector3 RIGHT[] = {{1, 0, 0},       {1, 1, 0},    {1, 1, 0.5f},
                             {1, 0.5f, 0.5f}, {1, 0.5f, 1}, {1, 0, 1}};
constexpr Vector3 LEFT[] = {{0, 0, 0},       {0, 1, 0},    {0, 1, 0.5f},
                            {0, 0.5f, 0.5f}, {0, 0.5f, 1}, {0, 0, 1}};
// The first four corners are the upper tread at y 1 over z 0 to 0.5, the last four the lower tread
// at y 0.5 over z 0.5 to 1.
constexpr Vector3 TOP[] = {{1, 1, 0},    {0, 1, 0},    {0, 1, 0.5f},    {1, 1, 0.5f},
                           {0, 0.5f, 1}, {1, 0.5f, 1}, {1, 0.5f, 0.5f}, {0, 0.5f, 0.5f}};
constexpr Vector3 BOTTOM[] = {{1, 0, 0}, {1, 0, 1}, {0, 0, 1}, {0, 0, 0}};

// The outward normal of each model side turned by each of the four directions, by CubeSide
// then direction value: worked out once rather than per face.
constexpr auto TURNED_NORMALS = [] {
    std::array<std::array<Vector3, 4>, 6> turned{};
    for (std::size_t s = 0; s < turned.size(); ++s) {
        for (std::size_t d = 0; d < turned[s].size(); ++d) {
            turned[s][d] = BlockDirectionUtils::TransformVector(BoxBuilder::normals[s],
                                                                static_cast<BlockDirection>(d));
        }
    }
    return turned;
}();

// Each model side's corners turned by each of the four directions, by CubeSide then direction
// value (the first vertices[side].size() of each row): the cells copy and move them.
constexpr std::span<const Vector3> MODEL[6] = {FRONT, BACK, RIGHT, LEFT, TOP, BOTTOM};
// Front and Top are the longest sides with 8 corners. A longer side has to raise this; the table
// is evaluated at compile time, so running past a row does not compile.
constexpr std::size_t MAX_CORNERS = 8;
constexpr auto TURNED_VERTICES = [] {
    std::array<std::array<std::array<Vector3, MAX_CORNERS>, 4>, 6> turned{};
    for (std::size_t s = 0; s < turned.size(); ++s) {
        for (std::size_t d = 0; d < turned[s].size(); ++d) {
            // Back fills 4 of its 8 places and Right 6; the rest hold no corners, so readers have
            // to cut the row to the side's own length.
            for (std::size_t k = 0; k < MODEL[s].size(); ++k) {
                turned[s][d][k] = BlockDirectionUtils::TransformBlockVertex(
                    MODEL[s][k], static_cast<BlockDirection>(d));
            }
        }
    }
    return turned;
}();

// The quads of each side as groups of four; the profiles share corner 0 as a fan, and the left
// profile runs backwards so that it faces -x.
constexpr int FRONT_QUADS[] = {0, 1, 2, 3, 4, 5, 6, 7};
constexpr int BACK_QUADS[] = {0, 1, 2, 3};
// Cuts the L along the line from the bottom back corner to the inner corner of the step. Corners
// 0, 1, 2, 3 take the part above that line and 0, 3, 4, 5 the part below; both are convex, so each
// splits cleanly into triangles.
constexpr int RIGHT_QUADS[] = {0, 1, 2, 3, 0, 3, 4, 5};
constexpr int LEFT_QUADS[] = {3, 2, 1, 0, 5, 4, 3, 0};
constexpr int TOP_QUADS[] = {0, 1, 2, 3, 4, 5, 6, 7};
constexpr int BOTTOM_QUADS[] = {0, 1, 2, 3};

DataBlock NeighborAcross(const Chunk& chunk, int index, CubeSide side) {
    switch (side) {
        case CubeSide::Front:
            return chunk.GetFrontBlock(index);
        case CubeSide::Back:
            return chunk.GetBackBlock(index);
        case CubeSide::Right:
            return chunk.GetRightBlock(index);
        case CubeSide::Left:
            return chunk.GetLeftBlock(index);
        case CubeSide::Top:
            return chunk.GetTopBlock(index);
        case CubeSide::Bottom:
            return chunk.GetBottomBlock(index);
    }
    // Reached only by a value that is none of the six sides, which then reads as a default block.
    return DataBlock();
}

}  // namespace

const std::array<std::span<const Vector3>, 6> StairBuilder::vertices{MODEL[0], MODEL[1], MODEL[2],
                                                                     MODEL[3], MODEL[4], MODEL[5]};

// The numbers count from 0 within each side's own corner list, so they must follow any change to
// the order of the corners above.
const std::array<std::vector<int>, 6> StairBuilder::indices{
    BuildUtils::Triangulate(FRONT_QUADS), BuildUtils::Triangulate(BACK_QUADS),
    BuildUtils::Triangulate(RIGHT_QUADS), BuildUtils::Triangulate(LEFT_QUADS),
    BuildUtils::Triangulate(TOP_QUADS),   BuildUtils::Triangulate(BOTTOM_QUADS)};

const std::array<std::vector<engine::Vector2>, 6> StairBuilder::texCoords{
    ComputeTexCoords(FRONT, CubeSide::Front), ComputeTexCoords(BACK, CubeSide::Back),
    ComputeTexCoords(RIGHT, CubeSide::Right), ComputeTexCoords(LEFT, CubeSide::Left),
    ComputeTexCoords(TOP, CubeSide::Top),     ComputeTexCoords(BOTTOM, CubeSide::Bottom)};

void StairBuilder::Build(ChunkMeshBuilder& builder, const StairShape& stair, DataBlock block,
                         BlockPosition pos, int index) {
    // Dereferences the builder's chunk, so the builder must have one and index must be the cell's
    // place in that chunk. Callers that already hold the mask can use BuildSides instead.
    BuildSides(builder, stair, block, pos, SeeThroughSides(*builder.chunk, index));
}

void StairBuilder::BuildSides(ChunkMeshBuilder& builder, const StairShape& stair, DataBlock block,
                              BlockPosition pos, unsigned seeThrough) {
    const BlockDirection dir = block.GetDirection();
    // Whether the neighbour across the model side, once turned into the world, shows it.
    const auto shown = [&](CubeSide side) {
        // The mask is by world side. If the turn carries the model's Back to the world's Right,
        // which is side 2, bit 2 decides: a mask of 4 shows the face and a mask of 0 hides it.
        return ((seeThrough >>
                 static_cast<int>(BlockDirectionUtils::TransformCubeSide(side, dir))) &
                1u) != 0;
    };
    // Drawn whatever the mask says: the upper riser stands at z 0.5, inside the cell, where no
    // neighbour covers it. The lower riser lies on the cell's edge but belongs to the same side,
    // so it is drawn along with it. The treads under Top follow the same rule.
    BuildFace(builder, stair, CubeSide::Front, pos, dir);
    if (shown(CubeSide::Back)) BuildFace(builder, stair, CubeSide::Back, pos, dir);
    if (shown(CubeSide::Right)) BuildFace(builder, stair, CubeSide::Right, pos, dir);
    if (shown(CubeSide::Left)) BuildFace(builder, stair, CubeSide::Left, pos, dir);
    BuildFace(builder, stair, CubeSide::Top, pos, dir);
    if (shown(CubeSide::Bottom)) BuildFace(builder, stair, CubeSide::Bottom, pos, dir);
}

ChunkMeshBuilder StairBuilder::Build(const StairShape& stair) {
    ChunkMeshBuilder builder;
    // Goes straight to BuildFace, because a preview has no neighbours to hide a side.
    for (int side = 0; side < 6; ++side) {
        BuildFace(builder, stair, static_cast<CubeSide>(side), BlockPosition::zero,
                  BlockDirection::Forward);
    }
    return builder;
}

void StairBuilder::BuildFace(ChunkMeshBuilder& builder, const StairShape& block, CubeSide iSide,
                             BlockPosition pos, BlockDirection dir) {
    // Leaves before anything is appended, so a stair without a face adds neither vertices nor a
    // run.
    if (!block.face) return;
    const auto s = static_cast<std::size_t>(iSide);
    const int count = static_cast<int>(vertices[s].size());
    MeshBuildUtils::AddIndices(builder, indices[s], block.face->materialID);
    const auto d = static_cast<std::size_t>(dir);
    // A direction outside the four turns nothing.
    const std::span<const Vector3> corners =
        d < TURNED_VERTICES[s].size()
            ? std::span<const Vector3>(TURNED_VERTICES[s][d]).first(vertices[s].size())
            : vertices[s];
    // Positions, texture coordinates, normals and the run's length have to agree on the number of
    // corners: Right adds 6 of each and a run of 6. A step left out would shift the data of every
    // later face.
    MeshBuildUtils::AddVertices(builder, corners, engine::Vector3(pos));
    MeshBuildUtils::AddTexCoords(builder, texCoords[s], block.face->rect);
    AddNormals(builder, iSide, dir, count);
    builder.topology.emplace_back(pos, BlockTopologyType::Model, count);
}

unsigned StairBuilder::SeeThroughSides(const Chunk& chunk, int index) {
    unsigned sides = 0;
    for (int side = 0; side < 6; ++side) {
        // Only see-through neighbours set a bit: with just Left (3) and Top (4) see-through the
        // result is 8 + 16 = 24.
        if (NeighborAcross(chunk, index, static_cast<CubeSide>(side)).IsAlpha())
            sides |= 1u << side;
    }
    return sides;
}

void StairBuilder::AddNormals(ChunkMeshBuilder& builder, CubeSide side, BlockDirection dir,
                              int count) {
    const auto s = static_cast<std::size_t>(side);
    const auto d = static_cast<std::size_t>(dir);
    // A direction outside the four turns nothing.
    const Vector3 normal =
        d < TURNED_NORMALS[s].size() ? TURNED_NORMALS[s][d] : BoxBuilder::normals[s];
    // One normal serves the whole side, since both risers face the same way and so do both treads.
    MeshBuildUtils::AddNormal(builder, normal, static_cast<std::size_t>(count));
}

std::vector<engine::Vector2> StairBuilder::ComputeTexCoords(
    std::span<const engine::Vector3> corners, CubeSide side) {
    std::vector<engine::Vector2> uvs;
    uvs.reserve(corners.size());
    // Keeps the order of the corners, so one index picks a position and its texture coordinate
    // alike.
    for (engine::Vector3 v : corners) uvs.push_back(BuildUtils::ComputeTexCoord(side, v));
    return uvs;
}

}  // namespace voxisle

/*
 * Draws boxes smaller than a cell as 24 corners, four per side in CubeSide order, so that corners,
 * normals, texture points and indices line up by position. A box is first worked out into a Model,
 * whose texture points follow from its corners, or into a Turned, whose texture points the caller
 * gives. The matching BuildBox then appends it to the mesh, moved to its cell. Neither result
 * depends on the cell, so one can serve many cells.
 */
#include "meshing/box_builder.h"

namespace voxisle {

namespace {
// Entry i is corner i % 4 of side i / 4: entry 13 is corner 1 of side 3, the left one.
constexpr std::array<engine::Vector3, 24> ConcatenateSides(
    const std::array<std::array<engine::Vector3, 4>, 6>& sides) {
    std::array<engine::Vector3, 24> all{};
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = sides[i / 4][i % 4];
    return all;
}

constexpr std::array<int, 24> Count24() {
    std::array<int, 24> all{};
    for (int i = 0; i < 24; ++i) all[static_cast<std::size_t>(i)] = i;
    return all;
}
}  // namespace

// The face tables are constant-initialised, so they are ready before these are built.
const std::array<engine::Vector3, 24> BoxBuilder::boxVertices = ConcatenateSides(vertices);
const std::array<engine::Vector3, 24> BoxBuilder::boxNormals = [] {
    std::array<engine::Vector3, 24> all{};
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = normals[i / 4];
    return all;
}();
// With the corners numbered 0 to 23, side 1 gives 4, 5, 6, 4, 6, 7, and the whole box 36 indices.
const std::vector<int> BoxBuilder::boxIndices = BuildUtils::Triangulate(Count24());

engine::Vector3 BoxBuilder::Lerp(engine::Vector3 v, const Box& box) {
    return {MeshBuildUtils::Lerp(box.min.x, box.max.x, v.x),
            MeshBuildUtils::Lerp(box.min.y, box.max.y, v.y),
            MeshBuildUtils::Lerp(box.min.z, box.max.z, v.z)};
}

// Goes up the xMin edge and down the xMax edge; for 0, 0, 1, 1 this is the corner order
// ComputeTexCoord gives for a whole side.
std::array<engine::Vector2, 4> BoxBuilder::CreateFaceTexCoords(float xMin, float yMin, float xMax,
                                                               float yMax) {
    return {engine::Vector2(xMin, yMin), engine::Vector2(xMin, yMax), engine::Vector2(xMax, yMax),
            engine::Vector2(xMax, yMin)};
}

BoxBuilder::Model BoxBuilder::ModelOf(const Box& box) {
    Model model;
    for (int side = 0; side < 6; ++side) {
        for (int k = 0; k < 4; ++k) {
            const auto i = static_cast<std::size_t>(4 * side + k);
            // The texture point is taken from the corner after it is fitted to the box, so the
            // picture is cut and not squeezed: a front corner at x 0.25, y 0.5 shows (0.75, 0.5).
            model.corners[i] = Lerp(boxVertices[i], box);
            model.uvs[i] =
                BuildUtils::ComputeTexCoord(static_cast<CubeSide>(side), model.corners[i]);
        }
    }
    return model;
}

void BoxBuilder::BuildBox(ChunkMeshBuilder& builder, const Box& box, const Face& face,
                          BlockPosition pos) {
    BuildBox(builder, ModelOf(box), face, pos);
}

void BoxBuilder::BuildBox(ChunkMeshBuilder& builder, const Model& box, const Face& face,
                          BlockPosition pos) {
    const engine::Vector3 offset(pos);
    MeshBuildUtils::AddIndices(builder, boxIndices, face.materialID);
    MeshBuildUtils::AddNormals(builder, boxNormals);
    MeshBuildUtils::AddVertices(builder, box.corners, offset);
    MeshBuildUtils::AddTexCoords(builder, box.uvs, face.rect);
    // BuildFace adds a record per quad; this single one covers the 24 corners just added, so its
    // count has to match them.
    builder.topology.emplace_back(pos, BlockTopologyType::Vertex, 24);
}

void BoxBuilder::BuildBox(ChunkMeshBuilder& builder, const Box& box,
                          std::span<const engine::Vector2> boxTexCoords, const Face& face,
                          BlockPosition pos, BlockDirection dir) {
    BuildBox(builder, TurnedOf(box, dir), boxTexCoords, face, pos);
}

BoxBuilder::Turned BoxBuilder::TurnedOf(const Box& box, BlockDirection dir) {
    Turned turned;
    for (std::size_t i = 0; i < turned.corners.size(); ++i) {
        // Fitted first and turned second, as the box is given in unturned cell coordinates; the
        // other way round, the corner would land in the unturned box.
        turned.corners[i] =
            BlockDirectionUtils::TransformBlockVertex(Lerp(boxVertices[i], box), dir);
        turned.normals[i] = BlockDirectionUtils::TransformVector(boxNormals[i], dir);
    }
    return turned;
}

// The texture points belong to corners and not to positions, so each side keeps its picture
// however the box is turned. They must come in boxVertices order, 24 of them.
void BoxBuilder::BuildBox(ChunkMeshBuilder& builder, const Turned& box,
                          std::span<const engine::Vector2> boxTexCoords, const Face& face,
                          BlockPosition pos) {
    const engine::Vector3 offset(pos);
    MeshBuildUtils::AddIndices(builder, boxIndices, face.materialID);
    MeshBuildUtils::AddNormals(builder, box.normals);
    MeshBuildUtils::AddTexCoords(builder, boxTexCoords, face.rect);
    MeshBuildUtils::AddVertices(builder, box.corners, offset);
    builder.topology.emplace_back(pos, BlockTopologyType::Vertex, 24);
}

}  // namespace voxisle

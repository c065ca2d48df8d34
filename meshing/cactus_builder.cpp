/*
 * Draws a cactus as up to six quads: BuildSides sends each side through BuildFace, which adds
 * either a packed quad or plain mesh data. The caps depend on the cells above and below, which
 * Build looks up through the builder's chunk. The chunk build takes them from its column masks and
 * calls BuildSides directly, so its cactus rule and ShowsCap have to agree.
 */
#include "meshing/cactus_builder.h"

#include "meshing/mesh_build_utils.h"
#include "meshing/packed_faces.h"
#include "world/chunk.h"
#include "world/shapes/cactus_shape.h"

namespace voxisle {

namespace {
// A cactus of another kind hides the cap too, as the shape's class is tested and not the id. A
// null block casts to null and so counts as no cactus.
bool ShowsCap(DataBlock neighbor) {
    return neighbor.IsAlpha() && dynamic_cast<const CactusShape*>(neighbor.GetBlock()) == nullptr;
}
}  // namespace

// The builder's chunk must be set, and index must be the cell of pos in it.
void CactusBuilder::Build(ChunkMeshBuilder& builder, const CactusShape& cactus, BlockPosition pos,
                          int index) {
    BuildSides(builder, cactus, pos, IsTopFaceVisible(*builder.chunk, index),
               IsBottomFaceVisible(*builder.chunk, index));
}

ChunkMeshBuilder CactusBuilder::Build(const CactusShape& cactus) {
    ChunkMeshBuilder builder;
    BuildSides(builder, cactus, BlockPosition::zero, true, true);
    return builder;
}

void CactusBuilder::BuildSides(ChunkMeshBuilder& builder, const CactusShape& cactus,
                               BlockPosition pos, bool withTop, bool withBottom) {
    BuildFace(builder, CubeSide::Front, cactus.side, pos);
    BuildFace(builder, CubeSide::Back, cactus.side, pos);
    BuildFace(builder, CubeSide::Right, cactus.side, pos);
    BuildFace(builder, CubeSide::Left, cactus.side, pos);
    if (withTop) BuildFace(builder, CubeSide::Top, cactus.top, pos);
    if (withBottom) BuildFace(builder, CubeSide::Bottom, cactus.bottom, pos);
}

void CactusBuilder::BuildFace(ChunkMeshBuilder& builder, CubeSide side,
                              const std::optional<Face>& face, BlockPosition pos) {
    if (!face) return;
    // A packed side is complete here; going on would draw it twice.
    if (PackedFaces::Add(builder, PackedFaces::CACTUS, side, *face,
                         engine::PackedVertex::WHOLE_TILE, 0, pos)) {
        return;
    }
    const auto s = static_cast<std::size_t>(side);
    MeshBuildUtils::AddFaceIndices(builder, face->materialID);
    MeshBuildUtils::AddVertices(builder, vertices[s], engine::Vector3(pos));
    // Moving a side inwards keeps its direction, so the cube's normals serve, while the corners
    // come from this class's own inset table.
    MeshBuildUtils::AddFaceNormal(builder, BoxBuilder::normals[s]);
    MeshBuildUtils::AddFaceTexCoords(builder, face->rect);
    builder.topology.emplace_back(pos, side);
}

bool CactusBuilder::IsTopFaceVisible(const Chunk& chunk, int index) {
    return ShowsCap(chunk.GetTopBlock(index));
}

bool CactusBuilder::IsBottomFaceVisible(const Chunk& chunk, int index) {
    return ShowsCap(chunk.GetBottomBlock(index));
}

}  // namespace voxisle

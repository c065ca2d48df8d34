#pragma once
// PackedFaces: cube-family faces (cubes, ground, fluid, cactus) as packed quads. A packed vertex
// names its cell, its corner of the face (shape, side and corner C0 ... C3 together index
// `corners`) and the face's tile; its normal is its side's, its quad's light is written in place.

#include <array>
#include <memory>
#include <span>

#include "engine/core/math.h"
#include "engine/render/packed_vertex.h"
#include "meshing/chunk_mesh_builder.h"
#include "world/block_position.h"
#include "world/cube_side.h"
#include "world/face.h"

namespace voxisle {

class Chunk;

class PackedFaces {
public:
    PackedFaces() = delete;

    enum Shape { CUBE = 0, CACTUS = 1 };  // the unit cube's quads; a cactus's inset sides
    static constexpr int SHAPE_COUNT = 2;
    // [(shape * 6 + side) * 4 + corner]: the corners of BoxBuilder's and CactusBuilder's quads.
    static const std::array<engine::Vector3, SHAPE_COUNT * 6 * 4> corners;

    // Appends the face to builder.quads[face's material] when the builder packs faces and the
    // face has a material and a tile; false (and nothing appended) otherwise. Texture corner k
    // of the quad is (firstTileCorner + k) & 3 of the tile, or of its quarter; its light is dark
    // until Light.
    static bool Add(ChunkMeshBuilder& builder, Shape shape, CubeSide side, const Face& face,
                    unsigned quarter, int firstTileCorner, BlockPosition pos);

    static CubeSide SideOf(engine::PackedVertex v);
    static engine::Vector3 Normal(engine::PackedVertex v);  // outward, its side's
    static BlockPosition CellOf(engine::PackedVertex v);

    // Main thread: the installed catalogue's tiles with `corners`, one table while the tiles stay.
    static std::shared_ptr<const engine::QuadTable> Table();
    // Writes the light of every quad in place from the light maps around the chunk, as
    // ChunkLightBuilder lights a face record. Throws like BuildLight.
    static void Light(std::span<engine::PackedQuad> quads, const Chunk& chunk);
};

inline bool PackedFaces::Add(ChunkMeshBuilder& builder, Shape shape, CubeSide side,
                             const Face& face, unsigned quarter, int firstTileCorner,
                             BlockPosition pos) {
    if (builder.format != FaceFormat::Packed || face.materialID == -1 || face.tile == -1) {
        return false;
    }
    const int first = (static_cast<int>(shape) * 6 + static_cast<int>(side)) * 4;
    builder.quads[static_cast<std::size_t>(face.materialID)].push_back(
        engine::PackedQuad::Make(pos.x, pos.y, pos.z, first, firstTileCorner, quarter, face.tile));
    return true;
}

}  // namespace voxisle

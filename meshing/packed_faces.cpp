/*
 * Decodes packed faces and writes their light. A vertex's corner number holds shape, side and
 * corner in the order in which the corner table is laid out, so side and normal come back by
 * arithmetic alone. Faces are appended dark and Light fills them in afterwards, which needs a
 * chunk that belongs to a map with both light maps. Table pairs the corners with the installed
 * tiles.
 */
#include "meshing/packed_faces.h"

#include <stdexcept>
#include <string>

#include "engine/core/scene_object.h"
#include "lighting/chunk_light_builder.h"
#include "meshing/box_builder.h"
#include "meshing/cactus_builder.h"
#include "world/chunk.h"
#include "world/map.h"
#include "world/map_manager.h"
#include "world/world_position.h"

namespace voxisle {

namespace {
constexpr std::array<engine::Vector3, PackedFaces::SHAPE_COUNT * 6 * 4> CreateCorners() {
    std::array<engine::Vector3, PackedFaces::SHAPE_COUNT * 6 * 4> result{};
    for (std::size_t side = 0; side < 6; ++side) {
        for (std::size_t k = 0; k < 4; ++k) {
            result[side * 4 + k] = BoxBuilder::vertices[side][k];
            // Cactus rows follow the cube's 24 entries: side 2, corner 1 lands at (6 + 2) * 4 + 1
            // = 33, matching the first index 32 that Add computes for that side.
            result[(6 + side) * 4 + k] = CactusBuilder::vertices[side][k];
        }
    }
    return result;
}
// A further shape adds 24 entries, and each index has to stay within what a vertex can name.
static_assert(PackedFaces::SHAPE_COUNT * 6 * 4 <= engine::PackedVertex::MAX_CORNERS);
}  // namespace

const std::array<engine::Vector3, PackedFaces::SHAPE_COUNT* 6 * 4> PackedFaces::corners =
    CreateCorners();

CubeSide PackedFaces::SideOf(engine::PackedVertex v) {
    // Dividing by 4 drops the corner and the remainder by 6 drops the shape: 33 / 4 = 8, and 8 % 6
    // = 2.
    return static_cast<CubeSide>(v.Corner() / 4 % 6);
}

engine::Vector3 PackedFaces::Normal(engine::PackedVertex v) {
    return BoxBuilder::normals[static_cast<std::size_t>(SideOf(v))];
}

BlockPosition PackedFaces::CellOf(engine::PackedVertex v) { return {v.X(), v.Y(), v.Z()}; }

std::shared_ptr<const engine::QuadTable> PackedFaces::Table() {
    static std::shared_ptr<const engine::QuadTable> table;
    // A change of tiles makes a new table instead of altering the old one, so whoever still holds
    // the old pointer keeps corners and tiles that belong together.
    if (table == nullptr || table->tiles != MapManager::tiles) {
        auto fresh = std::make_shared<engine::QuadTable>();
        fresh->corners.assign(corners.begin(), corners.end());
        fresh->tiles = MapManager::tiles;
        table = std::move(fresh);
    }
    return table;
}

void PackedFaces::Light(std::span<engine::PackedQuad> quads, const Chunk& chunk) {
    // Comes before the map checks: with nothing to light, a chunk without a map does not throw.
    if (quads.empty()) return;
    const Map* map = chunk.map;
    const SunLightmap* sun = map ? map->Object().Find<SunLightmap>() : nullptr;
    const GlowLightmap* glow = map ? map->Object().Find<GlowLightmap>() : nullptr;
    if (map == nullptr || sun == nullptr || glow == nullptr) {
        throw std::logic_error("PackedFaces: chunk (" + std::to_string(chunk.position.x) + " " +
                               std::to_string(chunk.position.y) + " " +
                               std::to_string(chunk.position.z) +
                               ") lit without a map and its light maps");
    }
    for (engine::PackedQuad& quad : quads) {
        // Add makes a quad from one cell and one side, so its first vertex speaks for all four.
        const engine::PackedVertex first = quad.Vertex(0);
        const Vector3i pos = WorldPosition::ToWorldPosition(chunk.position, CellOf(first));
        engine::Color32 colors[4];
        // Starts again at 0 for each quad, since colors has room for one face only.
        int index = 0;
        ChunkLightBuilder::BuildFaceLight(colors, index, SideOf(first), pos, *map, *sun, *glow);
        for (int k = 0; k < 4; ++k) quad.SetLight(k, colors[k]);
    }
}

}  // namespace voxisle

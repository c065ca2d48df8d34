/*
 * Sets up the map with the test kinds installed, and creates neighbouring chunks on request by
 * writing into them.
 */
#include "support/test_world.h"

#include "edit/map_setup.h"
#include "engine/core/scene_object.h"
#include "world/world_position.h"

namespace voxisle::test {

std::vector<ChunkRenderer*> CreateChunksAround(Map& map, Vector3i cell) {
    std::vector<ChunkRenderer*> renderers;
    for (int dz = -1; dz <= 1; ++dz) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                // The X size is used as the step on all three axes, which relies on chunks being
                // cubes.
                const Vector3i other = cell + Vector3i(dx, dy, dz) * Chunk::X_SIZE;
                if (!WorldPosition::Check(other)) continue;
                // Creates the chunk before it is dereferenced below. The write also empties the
                // given cell itself, so place test blocks afterwards.
                map.SetBlock(other, DataBlock());
                renderers.push_back(
                    ChunkRenderer::Of(*map.GetChunk(WorldPosition::ToChunkIndex(other))));
            }
        }
    }
    return renderers;
}

TestWorld::TestWorld() : map(MapSetup::Create()) {
    map->Object().Find<MapManager>()->SetBlockSet({&blockSet});
}

TestWorld::~TestWorld() = default;

}  // namespace voxisle::test

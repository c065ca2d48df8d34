#include "game/game_initializer.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "game/world_builder.h"
#include "world/chunk_grid.h"
#include "world/map_utils.h"

namespace voxisle {

GameInitializer* GameInitializer::instance() {
    return engine::SceneObject::FindFirst<GameInitializer>();
}

bool GameInitializer::IsMapEmpty(const Map& map) {
    for (int i = 0; i < ChunkGrid::ARRAY_SIZE; ++i) {
        if (map.GetChunk(i) != nullptr) return false;
    }
    return true;
}

Vector3i GameInitializer::ComputeSize(const Map& map) {
    Vector3i size = Vector3i::zero;
    for (int i = 0; i < ChunkGrid::ARRAY_SIZE; ++i) {
        if (const Chunk* chunk = map.GetChunk(i)) {
            size = Vector3i::Max(size, static_cast<Vector3i>(chunk->position));
        }
    }
    return size + Vector3i::one;
}

void GameInitializer::OnStart() { StartRoutine(GameStart()); }

void GameInitializer::OnDestroy() {
    Map* map = Map::instance();
    if (map == nullptr) return;
    // The catalogue, first on the map's object, goes before the world builder's own hooks run.
    if (const auto* worldBuilder = map->Object().GetComponent<WorldBuilder>()) {
        worldBuilder->WaitForWorker();
    }
    engine::Destroy(&map->Object());
}

engine::Routine GameInitializer::GameStart() {
    if (Map::instance() == nullptr && defaultMap) defaultMap();
    Map* map = Map::instance();
    if (map == nullptr) {
        engine::Log::Error("GameInitializer: no map, and no default map to build");
        co_return;
    }
    // The generator and the load screen fill the map before they switch to this scene.
    while (IsMapEmpty(*map)) co_await engine::NextFrame{};

    const Vector3i size = ComputeSize(*map);
    Vector3i position{Chunk::X_SIZE * (size.x / 2), 0, Chunk::Z_SIZE * (size.z / 2)};
    position.y = MapUtils::GetMaxY(*map, position.x, position.z) + 2;
    if (engine::SceneObject* player = engine::SceneObject::FindByTag("Player")) {
        player->GetTransform().SetPosition(static_cast<engine::Vector3>(position));
    } else {
        engine::Log::Warning("GameInitializer: no object tagged \"Player\" to place");
    }
    if (auto* worldBuilder = map->Object().GetComponent<WorldBuilder>()) {
        worldBuilder->SetEnabled(true);
    }
}

}  // namespace voxisle

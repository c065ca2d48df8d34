/*
 * Starts play in a scene: makes sure there is a map, waits until it holds a chunk, places the
 * player and then switches on the world builder. The work runs as a routine from OnStart, since
 * the wait can span many frames. A start that cannot go on leaves its reason in startFailure and
 * ends the routine early. When this component goes, it takes the map's object with it.
 */
#include "game/game_initializer.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "game/saved_player.h"
#include "game/world_builder.h"
#include "world/chunk_grid.h"
#include "world/map_utils.h"

namespace voxisle {
namespace {
// Kept outside the component, so the reason can still be read after the component has gone; the
// next OnStart clears it.
std::optional<std::string> startFailure;
}  // namespace

const std::optional<std::string>& GameInitializer::StartFailure() { return startFailure; }

GameInitializer* GameInitializer::instance() {
    return engine::SceneObject::FindFirst<GameInitializer>();
}

bool GameInitializer::IsMapEmpty(const Map& map) {
    for (int i = 0; i < ChunkGrid::ARRAY_SIZE; ++i) {
        if (map.GetChunk(i) != nullptr) return false;
    }
    return true;
}

// Takes the highest chunk position on each axis plus one: chunks at (3, 0, 1) and (2, 1, 4) give
// (4, 2, 5). A map without chunks gives (1, 1, 1).
Vector3i GameInitializer::ComputeSize(const Map& map) {
    Vector3i size = Vector3i::zero;
    for (int i = 0; i < ChunkGrid::ARRAY_SIZE; ++i) {
        if (const Chunk* chunk = map.GetChunk(i)) {
            size = Vector3i::Max(size, static_cast<Vector3i>(chunk->position));
        }
    }
    return size + Vector3i::one;
}

void GameInitializer::PlaceInTheMiddle(const Map& map) {
    const Vector3i size = ComputeSize(map);
    // Whole-number division picks the chunk: a size of 5 gives chunk 2, and the player stands at
    // that chunk's low corner in x and z.
    Vector3i position{Chunk::X_SIZE * (size.x / 2), 0, Chunk::Z_SIZE * (size.z / 2)};
    position.y = MapUtils::GetMaxY(map, position.x, position.z) + 2;
    if (engine::SceneObject* player = engine::SceneObject::FindByTag("Player")) {
        player->GetTransform().SetPosition(static_cast<engine::Vector3>(position));
    } else {
        engine::Log::Warning("GameInitializer: no object tagged \"Player\" to place");
    }
}

void GameInitializer::OnStart() {
    startFailure.reset();
    RunRoutine(GameStart());
}

void GameInitializer::OnGone() {
    Map* map = Map::instance();
    if (map == nullptr) return;
    engine::Destroy(&map->Object());
}

engine::Routine GameInitializer::GameStart() {
    if (Map::instance() == nullptr && defaultMap) {
        try {
            defaultMap();
        } catch (const std::exception& e) {
            // A map that could not be filled is no world to play in: the start fails.
            startFailure = std::string("cannot build the map: ") + e.what();
            engine::Log::Error("GameInitializer: " + *startFailure);
            co_return;
        }
    }
    Map* map = Map::instance();
    if (map == nullptr) {
        startFailure = "no map, and no default map to build";
        engine::Log::Error("GameInitializer: " + *startFailure);
        co_return;
    }
    // The generator and the load screen fill the map before they switch to this scene.
    while (IsMapEmpty(*map)) co_await engine::NextFrame{};

    // A save that remembers the player puts it back; anything else starts in the middle.
    const SavedPlayer* saved = map->Object().Find<SavedPlayer>();
    // Apply is tried only when the map's object carries a record, and if it returns false the
    // player still gets the middle position.
    if (saved == nullptr || !SavedPlayer::Apply(saved->record, Object())) PlaceInTheMiddle(*map);
    if (auto* worldBuilder = map->Object().Find<WorldBuilder>()) {
        worldBuilder->SetEnabled(true);
    }
}

}  // namespace voxisle

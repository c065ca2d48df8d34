/*
 * Assembles the game scene and the maps it can start on. Register stores a builder that runs on
 * each load of the scene; Build then creates the game object with its screens, the inventory and
 * one of two players, and hands the initializer a callback that makes a map only if it is called.
 * The Create...Map functions end with a map whose WorldBuilder is disabled, so no world is built
 * until something enables it. New maps get their block sets first and their cells after; a loaded
 * one comes from the importer.
 */
#include "game/scenes/game_scene.h"

#include <optional>
#include <string>
#include <vector>

#include "catalogue/asset_library.h"
#include "edit/map_setup.h"
#include "engine/core/prefs.h"
#include "engine/core/scene_object.h"
#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/autosave.h"
#include "game/flying_camera.h"
#include "game/game_initializer.h"
#include "game/game_state.h"
#include "game/saved_player.h"
#include "game/scenes/code_island.h"
#include "game/scenes/player_arena.h"
#include "game/screens/b_pause.h"
#include "game/screens/game_gui.h"
#include "game/screens/inventory_gui.h"
#include "game/screens/pause_gui.h"
#include "game/screens/settings_gui.h"
#include "game/settings_applier.h"
#include "game/view_atmosphere.h"
#include "game/world_builder.h"
#include "generation/generator_objects.h"
#include "generation/island_generator.h"
#include "persistence/map_loader.h"
#include "player/block_feedback.h"
#include "player/builder.h"
#include "player/character_collider.h"
#include "player/character_input_controller.h"
#include "player/character_motor.h"
#include "player/character_motor_swimming.h"
#include "player/mouse_look.h"
#include "player/player_flight.h"
#include "player/player_hotbar.h"
#include "player/player_sounds.h"
#include "player/touch_overlay.h"
#include "player/world_input_gate.h"
#include "world/map_manager.h"

namespace voxisle {

namespace {
// The player starts on a rise looking over the lake towards the hills.
constexpr float START_YAW = 45.0f, START_PITCH = 12.0f;
}  // namespace

void GameScene::Register(const AssetLibrary& library, GameSceneOptions options) {
    // The library is captured by reference and the options by copy, so a caller's temporary
    // options are fine but the library has to stay alive.
    engine::Scenes::Register(NAME, [&library, options] { Build(library, options); });
}

void GameScene::Build(const AssetLibrary& library, GameSceneOptions options) {
    engine::SceneObject* game = engine::SceneObject::Create("Game");
    // Only the choice of map is stored here. Nothing is generated during Build, so a scene that
    // arrives with a loaded map does not pay for a default one.
    game->Attach<GameInitializer>()->defaultMap = [&library, options] {
        return options.arena ? CreateArenaMap(library) : CreateDefaultMap(library);
    };
    game->Attach<GameState>();
    game->Attach<Autosave>();
    game->Attach<GameGUI>();
    // Attached but disabled, so that code looking for these screens on the game object finds them
    // before they are first shown.
    game->Attach<PauseGUI>()->SetEnabled(false);
    game->Attach<SettingsGUI>()->SetEnabled(false);
    game->Attach<bPause>();
    auto* inventory = engine::SceneObject::Create("Inventory")->Attach<InventoryGUI>();
    // Presses on a GUI control are the GUI's, not the world's.
    WorldInputGate::guiTookPress = [] { return engine::Input::PressTakenByGui(); };

    engine::SceneObject* player = engine::SceneObject::Create("Player");
    player->SetTag("Player");
    // The test ground's courses lie along the axes; it starts looking straight along +z.
    const float yaw = options.arena ? 0.0f : START_YAW;
    const float pitch = options.arena ? 0.0f : START_PITCH;
    if (!options.flying) {
        AddWalkingPlayer(*player, yaw, pitch, options.viewColumns);
        // Has to follow AddWalkingPlayer, which attaches the hotbar found here. The flying player
        // has none, and its inventory is left without this link.
        inventory->hotbar = player->Find<PlayerHotbar>();
        return;
    }
    auto* flying = player->Attach<FlyingCamera>();
    flying->yaw = yaw;
    flying->pitch = pitch;

    engine::SceneObject* eye = engine::SceneObject::Create("Main Camera");
    // The camera is a child of the player, so moving the player object carries the view with it at
    // a fixed height.
    eye->GetTransform().SetParent(&player->GetTransform());
    eye->GetTransform().SetLocalPosition({0.0f, EYE_HEIGHT, 0.0f});
    eye->Attach<engine::Camera>();
    eye->Attach<ViewAtmosphere>()->viewColumns = options.viewColumns;
    eye->Attach<SettingsApplier>();
}

void GameScene::AddWalkingPlayer(engine::SceneObject& player, float yaw, float pitch,
                                 int viewColumns) {
    auto* collider = player.Attach<CharacterCollider>();
    collider->height = CAPSULE_HEIGHT;
    collider->radius = CAPSULE_RADIUS;
    player.Attach<CharacterMotor>();
    player.Attach<CharacterMotorSwimming>()->SetEnabled(false);
    player.Attach<CharacterInputController>();
    // Looking is split over two objects: the body turns about Y only and the camera child about X
    // only. The capsule therefore stays upright while the player looks up or down. SavedPlayer
    // relies on the same split.
    player.Attach<MouseLook>()->axis = MouseLook::Axis::Y;
    player.Attach<Builder>();
    player.Attach<PlayerSounds>();
    player.Attach<BlockFeedback>();
    player.Attach<PlayerHotbar>();
    player.Attach<TouchOverlay>();
    player.GetTransform().SetLocalRotation(MouseLook::FromAngles({0.0f, yaw}));

    engine::SceneObject* eye = engine::SceneObject::Create("Main Camera");
    eye->GetTransform().SetParent(&player.GetTransform());
    // Measured from the feet, 1.6 is 0.2 below the top of the 1.8 capsule.
    eye->GetTransform().SetLocalPosition({0.0f, WALKING_EYE_HEIGHT, 0.0f});
    eye->GetTransform().SetLocalRotation(MouseLook::FromAngles({pitch, 0.0f}));
    eye->Attach<engine::Camera>();
    eye->Attach<ViewAtmosphere>()->viewColumns = viewColumns;
    eye->Attach<MouseLook>()->axis = MouseLook::Axis::X;
    eye->Attach<SettingsApplier>();
    // Attached last because it needs the transform of the camera, which does not exist until the
    // lines above have run.
    player.Attach<PlayerFlight>()->eye = &eye->GetTransform();
}

namespace {
// A map object with the library's block sets installed and a WorldBuilder that waits for the
// game to start.
Map* CreateMap(const AssetLibrary& library) {
    Map* map = MapSetup::Create();
    std::vector<BlockSet*> sets;
    for (const std::string& name : library.BlockSetNames())
        sets.push_back(library.FindBlockSet(name));
    // The sets go in before any cells are written: builders such as PlayerArena look their kinds
    // up by name in the catalogue and throw when one is missing.
    map->Object().Find<MapManager>()->SetBlockSet(sets);
    map->Object().Attach<WorldBuilder>()->SetEnabled(false);
    return map;
}
}  // namespace

Map* GameScene::CreateEmptyMap(const AssetLibrary& library) { return CreateMap(library); }

Map* GameScene::CreateDefaultMap(const AssetLibrary& library) {
    Map* map = CreateMap(library);
    // The map is not passed along, so it must already be the current one; CreateMap has to come
    // first. A preference that was never set reads as 0.
    GeneratorObjects::GenerateIsland(engine::Prefs::Int(IslandGenerator::WORLD_SIZE_KEY, 0));
    return map;
}

Map* GameScene::CreateLoadedMap(const AssetLibrary& library, const std::filesystem::path& archive) {
    std::optional<PlayerRecord> player;
    // The import comes first, so if it throws, nothing below has run. The player's record is
    // optional and stays empty when the importer does not fill it.
    Map* map = MapLoader::Import(archive, library, &player);
    MapSetup::ComputeLight();
    // This map is made before the game scene is loaded; without the mark, the scene change would
    // take it away with the old scene's objects.
    engine::KeepBetweenScenes(&map->Object());
    // Attached only when the save had a record, so a missing SavedPlayer on the map means there is
    // nothing to restore.
    if (player) map->Object().Attach<SavedPlayer>()->record = std::move(*player);
    map->Object().Attach<WorldBuilder>()->SetEnabled(false);
    return map;
}

Map* GameScene::CreateArenaMap(const AssetLibrary& library) {
    Map* map = CreateMap(library);
    PlayerArena::Build(*map);
    MapSetup::ComputeLight();
    return map;
}

Map* GameScene::CreateCodeIslandMap(const AssetLibrary& library) {
    Map* map = CreateMap(library);
    CodeIsland::Build(*map);
    MapSetup::ComputeLight();
    return map;
}

}  // namespace voxisle

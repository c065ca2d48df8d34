#pragma once
// The game scene's contents: the initializer (with the default map it builds when the scene
// starts without one), the pause state, and the player tagged "Player" carrying the main camera:
// a walking body with the camera at eye height, or a free-flying camera; the camera's view
// atmosphere sets how far the world is built and seen.

#include <filesystem>

#include "engine/core/scene_object.h"
#include "game/view_distance.h"
#include "world/map.h"

namespace voxisle {

class AssetLibrary;

// How the scene is set up; the command line chooses.
struct GameSceneOptions {
    bool flying = false;  // a free-flying camera instead of the walking player
    bool arena = false;   // start on the player's test ground instead of a generated island
    int viewColumns = ViewDistance::DESKTOP_DEFAULT;  // the view distance (ViewDistance)
};

class GameScene {
public:
    static constexpr const char* NAME = "Game";
    static constexpr float EYE_HEIGHT = 0.7f;          // the flying camera above its origin
    static constexpr float WALKING_EYE_HEIGHT = 1.6f;  // the camera above the walker's feet
    static constexpr float CAPSULE_HEIGHT = 1.8f;
    static constexpr float CAPSULE_RADIUS = 0.3f;

    // Registers the scene; the library must outlive every load of it.
    static void Register(const AssetLibrary& library, GameSceneOptions options = {});
    static void Build(const AssetLibrary& library, GameSceneOptions options = {});
    // The walking player's components on `player`, and its camera below it.
    static void AddWalkingPlayer(engine::SceneObject& player, float yaw, float pitch,
                                 int viewColumns = ViewDistance::DESKTOP_DEFAULT);
    // What the scene starts on without a map: a new map object with every block set of the
    // library installed, a disabled WorldBuilder and a lit island generated at the size the
    // "WSize" preference chooses.
    static Map* CreateDefaultMap(const AssetLibrary& library);
    // The map object of a save archive (MapLoader::Import), lit, kept across the change to this
    // scene, with a disabled WorldBuilder. Throws naming the archive and the reason; then the
    // previous map and catalogue stay current.
    static Map* CreateLoadedMap(const AssetLibrary& library, const std::filesystem::path& archive);
    // A new map object with every block set of the library installed and a disabled
    // WorldBuilder, holding nothing yet.
    static Map* CreateEmptyMap(const AssetLibrary& library);
    // The same map object with the small island built in code instead, lit.
    static Map* CreateCodeIslandMap(const AssetLibrary& library);
    static Map* CreateArenaMap(const AssetLibrary& library);  // the player's test ground, lit
};

}  // namespace voxisle

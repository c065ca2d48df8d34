#pragma once
// The game scene's contents: the initializer (with the default map it builds when the scene
// starts without one), the pause state, and the player tagged "Player" carrying the main camera.

#include <filesystem>

#include "world/map.h"

namespace voxisle {

class AssetLibrary;

class GameScene {
public:
    static constexpr const char* NAME = "Game";
    static constexpr float EYE_HEIGHT = 0.7f;  // the camera above the player's origin

    // Registers the scene; the library must outlive every load of it.
    static void Register(const AssetLibrary& library);
    static void Build(const AssetLibrary& library);  // creates the scene's objects now
    // What the scene starts on without a map: a new map object with every block set of the
    // library installed, a disabled WorldBuilder and a lit island generated at the size the
    // "WSize" preference chooses.
    static Map* CreateDefaultMap(const AssetLibrary& library);
    // The map object of a save archive (MapLoader::Import), lit, kept across the change to this
    // scene, with a disabled WorldBuilder. Throws naming the archive and the reason; then the
    // previous map and catalogue stay current.
    static Map* CreateLoadedMap(const AssetLibrary& library, const std::filesystem::path& archive);
    // The same map object with the small island built in code instead, lit.
    static Map* CreateCodeIslandMap(const AssetLibrary& library);
};

}  // namespace voxisle

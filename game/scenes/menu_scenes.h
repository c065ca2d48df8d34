#pragma once
// The scenes before the game: "Main Menu" (index 0: the menu and load screens, the title, the
// menu's other buttons and the adverts) and "Map Generator" (a new map with the library's block
// sets, the island generator and its preview screen).

namespace voxisle {

class AssetLibrary;

class MenuScenes {
public:
    static constexpr const char* MAIN_MENU = "Main Menu";
    static constexpr const char* MAP_GENERATOR = "Map Generator";

    // Registers both, the main menu first; the library must outlive every load of them.
    static void Register(const AssetLibrary& library);
    static void BuildMainMenu(const AssetLibrary& library);
    static void BuildMapGenerator(const AssetLibrary& library);
};

}  // namespace voxisle

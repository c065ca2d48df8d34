#pragma once
// LoadMapGUI: the list of saves, "Map 1", "Map 2", ... in the order they were made; one click
// loads it and enters the game. "Back" returns to the main menu.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/screens/gui_screen.h"

namespace voxisle {

class AssetLibrary;

class LoadMapGUI : public GUIScreen {
public:
    std::vector<std::filesystem::path> saves;  // found when the screen starts
    std::string message;                       // why the last load failed, shown until Back
    engine::Vector2 scroll{0.0f};              // of the list, when it is longer than the room

    const AssetLibrary* library = nullptr;  // the kinds a save's block sets are found among

    static std::string Caption(int index);  // "Map {0}" with the 0-based index + 1
    // Loads the save and switches to the game; on failure returns why, and nothing changes.
    static std::string Load(const std::filesystem::path& path, const AssetLibrary& library);

protected:
    void OnShown() override;  // each visit lists the saves afresh
    void OnGuiPass() override;
};

}  // namespace voxisle

#pragma once
// LoadMapGUI: the list of saves, the autosave first and then "Map 1", "Map 2", ... in the order
// they were made, each a row with its thumbnail, date and world size; one click loads it and
// enters the game. "Delete..." makes the next click on a save ask whether to move it to the
// "Deleted" folder; "Back" returns to the main menu. In the browser each save can be
// downloaded, and "From device" imports a save the player picks as a new one.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture2d.h"
#include "game/screens/gui_screen.h"

namespace voxisle {

class AssetLibrary;

class LoadMapGUI : public GUIScreen {
public:
    // What a row shows of one save.
    struct Row {
        std::filesystem::path save;
        std::string caption;  // "Autosave", "Map 3"
        std::string details;  // "2027-01-03 05:25 · 1024 × 1024"; what an older save lacks
        std::unique_ptr<engine::Texture2D> thumbnail;  // none in an older save
    };

    std::vector<std::filesystem::path> saves;  // found when the screen starts
    std::vector<Row> rows;                     // one for each save, made again when they change
    std::string message;  // why the last load failed, or how an import went; shown until Back
    engine::Vector2 scroll{0.0f};           // of the list, when it is longer than the room
    bool choosingDelete = false;            // the next click on a save asks to delete it
    std::optional<std::size_t> confirming;  // the save whose deletion is being asked

    const AssetLibrary* library = nullptr;  // the kinds a save's block sets are found among

    static std::string Caption(int index);  // "Map {0}" with the 0-based index + 1
    static std::string DownloadName(const std::string& caption);  // "voxisle-map-3.7z" of "Map 3"
    // Loads the save and switches to the game; on failure returns why, and nothing changes.
    static std::string Load(const std::filesystem::path& path, const AssetLibrary& library);
    static Row RowOf(const std::filesystem::path& save, std::string caption);
    void Refresh();  // lists the saves afresh

protected:
    void OnShown() override;  // each visit lists the saves afresh
    void OnFrame() override;  // a file picked from the device: imported, and the list anew
    void OnGuiPass() override;

private:
    void FollowSaves();  // rows for the saves, unless they are the saves' already
    void DrawConfirmation(float width);
    void DrawRow(std::size_t index, float width, float height);
};

}  // namespace voxisle

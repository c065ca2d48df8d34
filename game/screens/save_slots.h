#pragma once
// SaveSlots: the one place the load screen and the pause screen's "Save" reach the saves
// through: the list of save archives with their captions, loading one into a new map, saving the
// current map with the player's record, and moving a save to the "Deleted" folder, with what the
// player is told about each.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "persistence/map_saver.h"
#include "persistence/save_error.h"

namespace voxisle {

class AssetLibrary;

class SaveSlots {
public:
    struct Result {
        bool ok = false;
        std::string message;  // what the player is told: "Saved as Map 3", or why not
    };

    // SaveUtils::GetSaves(): the autosave, then the others in number order.
    static std::vector<std::filesystem::path> List();
    static std::string Caption(int index);  // "Map {index + 1}"
    // The captions of such a list: "Autosave" for the autosave, "Map 1", "Map 2", ... for the
    // others in their order.
    static std::vector<std::string> Captions(const std::vector<std::filesystem::path>& saves);
    static std::string CaptionOf(const std::filesystem::path& archive);  // "Map 3"; "Map ?"
    // Starts saving the current map as a new numbered save; the packing goes on on a worker.
    // Without a map, or when the save cannot start, returns no job and says why in `why`.
    static std::optional<SaveJob> StartSave(std::string& why);
    static Result Outcome(const SaveJob& job);  // for a finished job
    // "Not saved: the disk is full", "Not loaded: the save is damaged ...": why, in a player's
    // words; the log has the details.
    static std::string SaveMessage(SaveCause cause);
    static std::string LoadMessage(SaveCause cause);
    static std::string ImportMessage(SaveCause cause);  // "Not imported: ..."
    // Fills a new map from the archive and lights it; the map object survives the next scene
    // change and carries a disabled WorldBuilder. On failure the previous world is left alone.
    static Result Load(const std::filesystem::path& archive, const AssetLibrary& library);
    // Moves the save into the save folder's "Deleted" folder (SaveUtils::MoveToDeleted), told as
    // "Map 3 is in the Deleted folder now", or why not.
    static Result Delete(const std::filesystem::path& archive);
    // Takes a file brought in from outside (picked from the device, landed at `file` under a
    // hidden name) as a new numbered save once it reads as a save ("Imported as Map 4");
    // otherwise removes it and says why. The saves already there are never touched.
    static Result Import(const std::filesystem::path& file, const AssetLibrary& library);
    // Where a picked file lands before Import: a hidden name of the save folder, which a
    // start's clean-up removes when the page went away before the import ended.
    static std::filesystem::path ImportLanding();
};

}  // namespace voxisle

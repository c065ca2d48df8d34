/*
 * Does the work behind the save screens and words each outcome for the player. Exceptions thrown
 * while starting a save, loading, deleting or checking an import are caught here, reduced to a
 * SaveCause and worded through one table. A save takes two calls: StartSave hands back a job, and
 * Outcome reads it once it is done. Captions are worked out from a save's place in the current
 * list.
 */
#include "game/screens/save_slots.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <system_error>

#include "engine/core/browser_storage.h"
#include "engine/core/log.h"
#include "engine/core/platform.h"
#include "game/saved_player.h"
#include "game/scenes/game_scene.h"
#include "persistence/map_loader.h"
#include "persistence/save_utils.h"
#include "world/map.h"
#include "world/map_manager.h"

namespace voxisle {

namespace {

// What a player is told of each cause; the log holds the technical text.
struct Words {
    SaveCause cause;
    const char* saving;
    const char* loading;
    const char* importing;
};
// Each row gives the words for saving, loading and importing, in the order of the fields above.
// Other has to stay last, as WordsFor falls back to the last row for a cause not listed.
constexpr Words WORDS[] = {
    {SaveCause::DiskFull, "the disk is full", "the disk is full", "the storage is full"},
    {SaveCause::ReadOnly, "the save folder is read-only", "the save cannot be read (no permission)",
     "the save folder is read-only"},
    {SaveCause::Missing, "the save folder is gone", "the save is gone", "the file is gone"},
    {SaveCause::Damaged, "the archive came out damaged",
     "the save is damaged or from another version",
     "the file is not a save of this game, or it is damaged"},
    {SaveCause::DiskFailed, "the disk reported an error", "the disk reported an error",
     "the storage reported an error"},
    {SaveCause::Other, "something went wrong (the log has the details)",
     "something went wrong (the log has the details)",
     "something went wrong (the log has the details)"},
};

const Words& WordsFor(SaveCause cause) {
    for (const Words& words : WORDS) {
        if (words.cause == cause) return words;
    }
    return WORDS[std::size(WORDS) - 1];
}

}  // namespace

std::string SaveSlots::SaveMessage(SaveCause cause) {
    return std::string("Not saved: ") + WordsFor(cause).saving;
}

std::string SaveSlots::LoadMessage(SaveCause cause) {
    return std::string("Not loaded: ") + WordsFor(cause).loading;
}

std::string SaveSlots::ImportMessage(SaveCause cause) {
    return std::string("Not imported: ") + WordsFor(cause).importing;
}

std::vector<std::filesystem::path> SaveSlots::List() { return SaveUtils::GetSaves(); }

std::string SaveSlots::Caption(int index) { return "Map " + std::to_string(index + 1); }

// The autosave takes no number, so an autosave and two saves give "Autosave", "Map 1" and "Map 2".
// The numbers are places in this list: with "Map 1" gone, "Map 2" becomes "Map 1".
std::vector<std::string> SaveSlots::Captions(const std::vector<std::filesystem::path>& saves) {
    std::vector<std::string> captions;
    int numbered = 0;
    for (const std::filesystem::path& save : saves) {
        captions.push_back(SaveUtils::IsAutosave(save) ? SaveUtils::AUTOSAVE : Caption(numbered++));
    }
    return captions;
}

// Lists the saves afresh, since the number depends on those before it. The path must equal one
// from List; any other gives "Map ?".
std::string SaveSlots::CaptionOf(const std::filesystem::path& archive) {
    const std::vector<std::filesystem::path> saves = List();
    const auto found = std::find(saves.begin(), saves.end(), archive);
    if (found == saves.end()) return "Map ?";
    return Captions(saves)[static_cast<std::size_t>(found - saves.begin())];
}

// Sets why only when it returns nothing. The catch covers the start of the job; a failure after
// that is read from the job in Outcome.
std::optional<SaveJob> SaveSlots::StartSave(std::string& why) {
    Map* map = Map::instance();
    MapManager* catalogue = MapManager::instance();
    if (map == nullptr || catalogue == nullptr) {
        why = "There is no world to save";
        return std::nullopt;
    }
    try {
        return MapSaver::Export(SaveUtils::GetNewSavePath(), catalogue->blockSet, *map,
                                SavedPlayer::Capture());
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Save failed: ") + error.what());
        why = SaveMessage(SaveError::CauseOf(error));
        return std::nullopt;
    }
}

// To be called once the job is done, as PauseGUI does.
SaveSlots::Result SaveSlots::Outcome(const SaveJob& job) {
    if (!job.Succeeded()) return {false, SaveMessage(job.Cause())};
    return {true, "Saved as " + CaptionOf(job.Path())};
}

SaveSlots::Result SaveSlots::Load(const std::filesystem::path& archive,
                                  const AssetLibrary& library) {
    try {
        GameScene::CreateLoadedMap(library, archive);
    } catch (const std::exception& error) {
        return {false, LoadMessage(SaveError::CauseOf(error))};
    }
    return {true, {}};
}

SaveSlots::Result SaveSlots::Delete(const std::filesystem::path& archive) {
    // Taken before the move: afterwards the save has left its place in the list and its number
    // could not be found.
    const std::string caption = CaptionOf(archive);
    try {
        const std::filesystem::path moved = SaveUtils::MoveToDeleted(archive);
        engine::Log::Info("Moved " + archive.string() + " to " + moved.string());
        engine::BrowserStorage::MarkChanged();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Delete failed: ") + error.what());
        // The table has no words for deleting, so those for loading serve: "Not deleted: the save
        // is gone".
        return {false, "Not deleted: " + std::string(WordsFor(SaveError::CauseOf(error)).loading)};
    }
    return {true, caption + " is in the Deleted folder now"};
}

std::filesystem::path SaveSlots::ImportLanding() {
    // The partial name of save 0, which no save ever takes: the start's clean-up knows it.
    return SaveUtils::GetPartialPath(SaveUtils::SavesPath() /
                                     (std::string("0") + SaveUtils::EXTENSION));
}

// Uses the file up: it is renamed on success and removed on failure, so the caller has to pass a
// copy it can lose.
SaveSlots::Result SaveSlots::Import(const std::filesystem::path& file,
                                    const AssetLibrary& library) {
    std::error_code ignored;
    try {
        // Checked before a new save path is asked for, so a file that fails is never given a
        // save's name.
        MapLoader::Check(file, library);  // logs why not
    } catch (const std::exception& error) {
        std::filesystem::remove(file, ignored);
        return {false, ImportMessage(SaveError::CauseOf(error))};
    }
    const std::filesystem::path save = SaveUtils::GetNewSavePath();
    // Gives 0 on success, else an error number. It does not replace a file, so a save that took
    // the name since GetNewSavePath is kept.
    if (const int error = engine::RenameWithoutReplacing(file, save)) {
        engine::Log::Error("Import failed: cannot move " + file.string() + " to " + save.string() +
                           ": " + std::generic_category().message(error));
        std::filesystem::remove(file, ignored);
        return {false, ImportMessage(SaveCause::Other)};
    }
    engine::BrowserStorage::MarkChanged();
    return {true, "Imported as " + CaptionOf(save)};
}

}  // namespace voxisle

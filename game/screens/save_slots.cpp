#include "game/screens/save_slots.h"

#include <algorithm>
#include <exception>
#include <iterator>

#include "engine/core/log.h"
#include "game/saved_player.h"
#include "game/scenes/game_scene.h"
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
};
constexpr Words WORDS[] = {
    {SaveCause::DiskFull, "the disk is full", "the disk is full"},
    {SaveCause::ReadOnly, "the save folder is read-only",
     "the save cannot be read (no permission)"},
    {SaveCause::Missing, "the save folder is gone", "the save is gone"},
    {SaveCause::Damaged, "the archive came out damaged",
     "the save is damaged or from another version"},
    {SaveCause::DiskFailed, "the disk reported an error", "the disk reported an error"},
    {SaveCause::Other, "something went wrong (the log has the details)",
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

std::vector<std::filesystem::path> SaveSlots::List() { return SaveUtils::GetSaves(); }

std::string SaveSlots::Caption(int index) { return "Map " + std::to_string(index + 1); }

std::vector<std::string> SaveSlots::Captions(const std::vector<std::filesystem::path>& saves) {
    std::vector<std::string> captions;
    int numbered = 0;
    for (const std::filesystem::path& save : saves) {
        captions.push_back(SaveUtils::IsAutosave(save) ? SaveUtils::AUTOSAVE : Caption(numbered++));
    }
    return captions;
}

std::string SaveSlots::CaptionOf(const std::filesystem::path& archive) {
    const std::vector<std::filesystem::path> saves = List();
    const auto found = std::find(saves.begin(), saves.end(), archive);
    if (found == saves.end()) return "Map ?";
    return Captions(saves)[static_cast<std::size_t>(found - saves.begin())];
}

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
    const std::string caption = CaptionOf(archive);
    try {
        const std::filesystem::path moved = SaveUtils::MoveToDeleted(archive);
        engine::Log::Info("Moved " + archive.string() + " to " + moved.string());
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Delete failed: ") + error.what());
        return {false, "Not deleted: " + std::string(WordsFor(SaveError::CauseOf(error)).loading)};
    }
    return {true, caption + " is in the Deleted folder now"};
}

}  // namespace voxisle

/*
 * Turns calls on the save and scene code into results and sentences for the player. StartSave and
 * Load catch exceptions and return the reason as text; a failure that comes later, while the
 * worker packs, is found in the finished job and worded by Outcome.
 */
#include "game/screens/save_slots.h"

#include <algorithm>
#include <exception>

#include "game/scenes/game_scene.h"
#include "persistence/save_utils.h"
#include "world/map.h"
#include "world/map_manager.h"

namespace voxisle {

std::vector<std::filesystem::path> SaveSlots::List() { return SaveUtils::GetSaves(); }

std::string SaveSlots::CaptionOf(const std::filesystem::path& archive) {
    const std::vector<std::filesystem::path> saves = List();
    const auto found = std::find(saves.begin(), saves.end(), archive);
    // The number is the place in the present list, counted from 1, and is not read from the file
    // name: index 2 gives "Map 3".
    if (found == saves.end()) return "Map ?";
    return "Map " + std::to_string(found - saves.begin() + 1);
}

std::optional<SaveJob> SaveSlots::StartSave(std::string& why) {
    Map* map = Map::instance();
    MapManager* catalogue = MapManager::instance();
    // Export needs both: the map for the blocks and the catalogue for the block set.
    if (map == nullptr || catalogue == nullptr) {
        why = "There is no world to save";
        return std::nullopt;
    }
    try {
        return MapSaver::Export(SaveUtils::GetNewSavePath(), catalogue->blockSet, *map);
    } catch (const std::exception& error) {
        why = std::string("Not saved: ") + error.what();
        return std::nullopt;
    }
}

SaveSlots::Result SaveSlots::Outcome(const SaveJob& job) {
    if (!job.Succeeded()) return {false, "Not saved: " + job.Error()};
    return {true, "Saved as " + CaptionOf(job.Path())};
}

SaveSlots::Result SaveSlots::Load(const std::filesystem::path& archive,
                                  const AssetLibrary& library) {
    try {
        GameScene::CreateLoadedMap(library, archive);
    } catch (const std::exception& error) {
        return {false, std::string("Not loaded: ") + error.what()};
    }
    return {true, {}};
}

}  // namespace voxisle

#pragma once
// MapLoader: loads a save archive into a new map object, with the saved block sets (found among
// the shipped ones) installed as the catalogue and every cell under its kind's installed id.

#include <filesystem>
#include <memory>
#include <optional>

#include "persistence/player_record.h"
#include "persistence/save_archiver.h"

namespace voxisle {

class AssetLibrary;
class Map;

class MapLoader {
public:
    // The largest map file: 8 + 8192 records with data bytes. Nothing in a save is larger.
    static constexpr std::uint64_t MAX_FILE_BYTES = 8 + 8192ull * (12 + 32768 + 1 + 32768);

    // Unpacks `path` into memory (waiting), reads both files whole and checks them, and only then
    // creates the map object (MapSetup::Create: it becomes the current map and catalogue) and fills
    // it; its light is not computed yet. A failure throws SaveError naming the archive and the
    // reason, is logged as an error, creates no map and leaves the previous map and catalogue
    // current; no temporary files stay behind either way. Main thread.
    // `player`, when given, receives the save's "Player.json": none in a save without one, and
    // none (with a warning in the log naming what is wrong) when it is damaged, for the world is
    // in the other two files and loads all the same.
    static Map* Import(const std::filesystem::path& path, const AssetLibrary& library,
                       std::optional<PlayerRecord>* player = nullptr);
    static Map* Import(const std::filesystem::path& path, const AssetLibrary& library,
                       const SaveArchiver& archiver, std::optional<PlayerRecord>* player = nullptr);
    // Unpacks and reads `path` as Import does, and stops there: throws (and logs) what Import
    // would for a save that cannot load; creates nothing. Main thread.
    static void Check(const std::filesystem::path& path, const AssetLibrary& library);
};

}  // namespace voxisle

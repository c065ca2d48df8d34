#include "persistence/map_loader.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "edit/map_setup.h"
#include "engine/core/log.h"
#include "engine/core/memory.h"
#include "engine/core/scene_object.h"
#include "engine/io/binary_reader.h"
#include "persistence/block_set_importer.h"
#include "persistence/map_importer.h"
#include "persistence/save_error.h"
#include "persistence/save_summary.h"
#include "persistence/save_utils.h"
#include "world/block_set.h"
#include "world/map.h"
#include "world/map_manager.h"

namespace voxisle {

namespace fs = std::filesystem;

namespace {

struct LoadedSave {
    std::vector<BlockSet*> sets;
    MapSnapshot cells;
    std::optional<PlayerRecord> player;
};

// Reads the unpacked files; throws on any fault without touching the map or the catalogue.
LoadedSave ReadSave(const fs::path& archive, std::vector<SaveEntry> files,
                    const AssetLibrary& library) {
    // Read in place: the stream takes the bytes over rather than copy them.
    auto open = [&](const char* name) {
        const auto file = std::find_if(files.begin(), files.end(),
                                       [&](const SaveEntry& entry) { return entry.name == name; });
        if (file == files.end())
            throw std::runtime_error("the archive holds no " + std::string(name));
        return std::istringstream(std::move(file->bytes), std::ios::binary);
    };
    const std::string source = archive.filename().string() + ": ";
    LoadedSave save;
    {
        std::istringstream in = open(SaveUtils::BLOCK_SET_FILE);
        engine::BinaryReader reader(in, source + SaveUtils::BLOCK_SET_FILE);
        save.sets = BlockSetImporter::ReadBlockSet(reader, library);
    }
    {
        std::istringstream in = open(SaveUtils::MAP_FILE);
        engine::BinaryReader reader(in, source + SaveUtils::MAP_FILE);
        save.cells = MapImporter::ReadMap(reader, BlockSetImporter::newIndices);
    }
    // The game start waits for a map with chunks; an empty one would never start.
    if (save.cells.chunks.empty()) throw std::runtime_error("the saved map holds no chunks");
    const auto record = std::find_if(files.begin(), files.end(), [](const SaveEntry& entry) {
        return entry.name == SaveUtils::PLAYER_FILE;
    });
    if (record != files.end()) {
        std::string problem;
        save.player = SaveSummary::ParseRecord(record->bytes, problem);
        if (!save.player) {
            engine::Log::Warning(source + problem + "; the world loads, the player starts as in " +
                                 "a save without it");
        }
    }
    return save;
}

// Logs the failure of a load and gives what the caller throws: its cause kept, and what was not
// a system's failure counted as a damaged save.
SaveError LoadFailure(const fs::path& path, const std::exception& error) {
    SaveError failure =
        SaveError::Wrap("cannot load " + path.string() + ": ", error, SaveCause::Damaged);
    engine::Log::Error(std::string("Load failed: ") + failure.what());
    return failure;
}

// Made first, gone last: once the unpacked files and the cells are freed, their memory goes back
// to the system, loaded or not.
struct ReturnMemoryAfter {
    ReturnMemoryAfter() = default;
    ~ReturnMemoryAfter() { engine::Memory::ReturnFreedMemory(); }
    ReturnMemoryAfter(const ReturnMemoryAfter&) = delete;
    ReturnMemoryAfter& operator=(const ReturnMemoryAfter&) = delete;
};

// The back end the setting chooses; a failure to make it fails the load of `path`.
std::shared_ptr<const SaveArchiver> LoadingArchiver(const fs::path& path) {
    try {
        return SaveUtils::Archiver();
    } catch (const std::exception& error) {
        throw LoadFailure(path, error);
    }
}

}  // namespace

Map* MapLoader::Import(const fs::path& path, const AssetLibrary& library,
                       std::optional<PlayerRecord>* player) {
    return Import(path, library, *LoadingArchiver(path), player);
}

void MapLoader::Check(const fs::path& path, const AssetLibrary& library) {
    const std::shared_ptr<const SaveArchiver> archiver = LoadingArchiver(path);
    const ReturnMemoryAfter returnMemory;
    try {
        ReadSave(path, SaveUtils::Decompression(path, *archiver, MAX_FILE_BYTES), library);
    } catch (const std::exception& error) {
        throw LoadFailure(path, error);
    }
}

Map* MapLoader::Import(const fs::path& path, const AssetLibrary& library,
                       const SaveArchiver& archiver, std::optional<PlayerRecord>* player) {
    const ReturnMemoryAfter returnMemory;
    LoadedSave save;
    try {
        save = ReadSave(path, SaveUtils::Decompression(path, archiver, MAX_FILE_BYTES), library);
    } catch (const std::exception& error) {
        throw LoadFailure(path, error);
    }

    MapManager* previous = MapManager::instance();
    const std::vector<BlockSet*> previousSets =
        previous != nullptr ? previous->blockSet : std::vector<BlockSet*>{};
    Map* map = MapSetup::Create();
    try {
        map->Object().Find<MapManager>()->SetBlockSet(save.sets);
        save.cells.ApplyTo(*map);
    } catch (const std::exception& error) {
        // The sets were checked against the catalogue's limits; this is an authored-data fault.
        engine::DestroyNow(&map->Object());
        if (previous != nullptr) {
            try {
                previous->SetBlockSet(previousSets);
            } catch (const std::exception&) {
            }
        }
        throw LoadFailure(path, error);
    }
    if (player != nullptr) *player = std::move(save.player);
    return map;
}

}  // namespace voxisle

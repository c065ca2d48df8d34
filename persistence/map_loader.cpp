#include "persistence/map_loader.h"

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "edit/map_setup.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/io/binary_reader.h"
#include "engine/io/files.h"
#include "persistence/block_set_importer.h"
#include "persistence/map_importer.h"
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
};

// Reads the unpacked files; throws on any fault without touching the map or the catalogue.
LoadedSave ReadSave(const fs::path& archive, const fs::path& folder, const AssetLibrary& library) {
    auto open = [&](const char* name) {
        std::ifstream in(folder / name, std::ios::binary);
        if (!in) throw std::runtime_error("the archive holds no " + std::string(name));
        return in;
    };
    const std::string source = archive.filename().string() + ": ";
    LoadedSave save;
    {
        std::ifstream in = open(SaveUtils::BLOCK_SET_FILE);
        engine::BinaryReader reader(in, source + SaveUtils::BLOCK_SET_FILE);
        save.sets = BlockSetImporter::ReadBlockSet(reader, library);
    }
    {
        std::ifstream in = open(SaveUtils::MAP_FILE);
        engine::BinaryReader reader(in, source + SaveUtils::MAP_FILE);
        save.cells = MapImporter::ReadMap(reader, BlockSetImporter::newIndices);
    }
    // The game start waits for a map with chunks; an empty one would never start.
    if (save.cells.chunks.empty()) throw std::runtime_error("the saved map holds no chunks");
    return save;
}

}  // namespace

Map* MapLoader::Import(const fs::path& path, const AssetLibrary& library) {
    std::shared_ptr<const SaveArchiver> archiver;
    try {
        archiver = SaveUtils::Archiver();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Load failed: ") + error.what());
        throw;
    }
    return Import(path, library, *archiver);
}

Map* MapLoader::Import(const fs::path& path, const AssetLibrary& library,
                       const SaveArchiver& archiver) {
    const fs::path folder = SaveUtils::GetLoadFolder(path);
    LoadedSave save;
    try {
        fs::create_directories(SaveUtils::SavesPath());
        SaveUtils::Decompression(path, folder, archiver, MAX_FILE_BYTES);
        save = ReadSave(path, folder, library);
    } catch (const std::exception& error) {
        engine::Files::RemoveQuietly(folder);
        const std::string message = "cannot load " + path.string() + ": " + error.what();
        engine::Log::Error("Load failed: " + message);
        throw std::runtime_error(message);
    }
    engine::Files::RemoveQuietly(folder);

    MapManager* previous = MapManager::instance();
    const std::vector<BlockSet*> previousSets =
        previous != nullptr ? previous->blockSet : std::vector<BlockSet*>{};
    Map* map = MapSetup::Create();
    try {
        map->Object().GetComponent<MapManager>()->SetBlockSet(save.sets);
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
        const std::string message = "cannot load " + path.string() + ": " + error.what();
        engine::Log::Error("Load failed: " + message);
        throw std::runtime_error(message);
    }
    return map;
}

}  // namespace voxisle

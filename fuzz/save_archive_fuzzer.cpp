// Loads arbitrary bytes as a save archive through libarchive: the load must succeed or throw
// with nothing left behind, never crash, hang or unpack beyond its limits.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "catalogue/asset_library.h"
#include "engine/core/app_paths.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "persistence/in_process_archiver.h"
#include "persistence/map_loader.h"
#include "persistence/save_utils.h"
#include "world/map.h"

namespace {

namespace fs = std::filesystem;

struct Setting {
    fs::path root = fs::temp_directory_path() / ("voxisle-fuzz-" + std::to_string(getpid()));
    engine::Runtime runtime;
    std::unique_ptr<voxisle::AssetLibrary> library =
        voxisle::AssetLibrary::Load(voxisle::AssetFolders::Built());

    Setting() {
        engine::Log::SetQuiet(true);
        fs::remove_all(root);
        engine::AppPaths::SetDataFolder(root / "data");
    }
    ~Setting() { fs::remove_all(root); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Setting setting;
    const fs::path archive = setting.root / "input.7z";
    {
        std::ofstream out(archive, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    try {
        voxisle::Map* map =
            voxisle::MapLoader::Import(archive, *setting.library, voxisle::InProcessArchiver());
        engine::DestroyNow(&map->Object());
    } catch (const std::runtime_error&) {
    }
    // Whatever happened, the unpacked files are gone.
    if (fs::exists(voxisle::SaveUtils::GetLoadFolder(archive))) __builtin_trap();
    return 0;
}

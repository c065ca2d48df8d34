#include "engine/core/app_paths.h"

#include <cstdlib>
#include <mutex>

namespace engine {
namespace {

std::mutex overrideMutex;
std::filesystem::path dataFolderOverride;

// An unset variable and an empty one mean the same: the XDG rules say to ignore empty values.
const char* NonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0' ? value : nullptr;
}

}  // namespace

std::filesystem::path AppPaths::DataFolder() {
    {
        std::lock_guard lock(overrideMutex);
        if (!dataFolderOverride.empty()) return dataFolderOverride;
    }
    if (const char* xdg = NonEmptyEnv("XDG_DATA_HOME"))
        return std::filesystem::path(xdg) / "voxisle";
    // Without HOME there is no sensible per-user place; a folder beside the process beats failing.
    const char* home = NonEmptyEnv("HOME");
    std::filesystem::path base = home != nullptr ? std::filesystem::path(home) : ".";
    return base / ".local" / "share" / "voxisle";
}

void AppPaths::SetDataFolder(std::filesystem::path folder) {
    std::lock_guard lock(overrideMutex);
    dataFolderOverride = std::move(folder);
}

}  // namespace engine

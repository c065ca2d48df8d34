#pragma once
// Where the game keeps what it writes (saves, prefs): the data folder, and its override.

#include <filesystem>

namespace engine {

class AppPaths {
public:
    // The override if one is set, else $XDG_DATA_HOME/voxisle, else $HOME/.local/share/voxisle.
    // Not created here: whoever writes first creates it.
    static std::filesystem::path DataFolder();
    // Overrides the data folder (the --data-dir option); an empty path restores the default.
    static void SetDataFolder(std::filesystem::path folder);
};

}  // namespace engine

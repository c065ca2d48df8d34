#pragma once
// Options: what the command line asked of this run. Unset optionals keep the game's defaults.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "game/settings.h"

namespace voxisle {

struct Options {
    bool headless = false;
    bool gles = false;
    bool help = false;          // print the usage and stop
    std::optional<int> frames;  // headless default 3; a window runs until it is closed
    std::optional<std::string> script;
    std::optional<std::string> screenshot;
    std::optional<std::string> dataDir;
    std::optional<std::uint32_t> seed;
    std::optional<int> worldSize;
    std::optional<std::string> overview;
    std::optional<std::string> load;        // a save archive to start the game from
    std::optional<std::string> saveOnExit;  // the new archive to save the world in at the end
    std::optional<std::string> archiver;    // the 7z program's path; empty: the built-in one
    bool fly = false;                       // a free-flying camera instead of the walking player
    bool mute = false;                      // no sound device for this run
    bool arena = false;                // start on the player's test ground instead of an island
    std::optional<int> view;           // the view distance in chunk columns across (odd)
    std::optional<int> width, height;  // --size: the window's or offscreen surface's pixels
    std::optional<float> guiScale;     // GUI pixels per unit; unset: from the display
    // The settings the command line gives that are kept as their preferences (--fov, --volume,
    // ...); the view distance and the GUI scale above hold for this run only.
    std::array<std::optional<int>, Settings::FIELD_COUNT> settings;
};

}  // namespace voxisle

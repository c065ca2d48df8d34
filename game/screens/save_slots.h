#pragma once
// SaveSlots: the one place the load screen and the pause screen's "Save" reach the saves
// through. It lists the save archives, loads one into a new map and saves the current map.

#include <filesystem>
#include <string>
#include <vector>

namespace voxisle {

class SaveSlots {
public:
    struct Result {
        bool ok = false;
        std::string message;  // what the player is told: "Saved as Map 3", or why not
    };

    static bool Available();  // saving and loading are built into this game
    static std::vector<std::filesystem::path> List();  // oldest first, as they are numbered
    static Result SaveCurrent();                       // the current map as a new save
    // Fills a new map from the archive and lights it; the map object survives the next scene
    // change and carries a WorldBuilder. On failure the previous world is left alone.
    static Result Load(const std::filesystem::path& archive);
};

}  // namespace voxisle

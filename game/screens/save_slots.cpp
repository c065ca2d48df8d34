#include "game/screens/save_slots.h"

namespace voxisle {

// Saving and loading come with the persistence layer; until it is part of the game these say
// so instead of pretending.
bool SaveSlots::Available() { return false; }

std::vector<std::filesystem::path> SaveSlots::List() { return {}; }

SaveSlots::Result SaveSlots::SaveCurrent() { return {false, "Saving is not part of this build"}; }

SaveSlots::Result SaveSlots::Load(const std::filesystem::path& archive) {
    return {false, "Loading is not part of this build: " + archive.filename().string()};
}

}  // namespace voxisle

#pragma once
// WorldSize: the main menu's world-size selector kept in the "WSize" preference: the position of
// the chosen entry (0: 512, 1: 1024, 2: 2048 cells square for the island generator).

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace voxisle {

// A drop-down list: its entries and the position of the chosen one.
struct WorldSizeSelector {
    std::vector<std::string> options;
    int value = 0;
};

class WorldSize : public engine::Component {
public:
    WorldSizeSelector* WSize = nullptr;  // editor-set: the menu's selector

    // Stores the selector's position under "WSize"; bound to the selector's change of value.
    void SaveWorldSizePrefs();

protected:
    // Sets the selector to the stored "WSize" (0 when absent) and logs it.
    void OnStart() override;
};

}  // namespace voxisle

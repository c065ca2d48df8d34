#pragma once
// MainMenuGUI: the first screen: the world size the generator will make, "Map Generator",
// "Load Map" with "Settings" beside it, and "Quit" beside the maker's buttons (MainMenu, on the
// same object).

#include <string>
#include <vector>

#include "game/screens/gui_screen.h"

namespace voxisle {

class MainMenuGUI : public GUIScreen {
public:
    static constexpr int ROWS = 4;
    static const std::vector<std::string>& WorldSizeLabels();  // one per "WSize" choice
    static constexpr const char* WORLD_SIZE = "World size";
    static const std::vector<std::string>& ShortWorldSizeLabels();  // for a narrow screen
    static float Top();  // where the menu's first row begins; the title keeps above it
    // The world size's caption stands above its tabs: the width holds not both, the height one
    // row more.
    static bool Stacked();

protected:
    void OnGuiPass() override;
};

}  // namespace voxisle

#pragma once
// MainMenuGUI: the first screen: "Map Generator", "Load Map", "Quit", and the world size the
// generator will make.

#include <string>
#include <vector>

#include "game/screens/gui_screen.h"

namespace voxisle {

class MainMenuGUI : public GUIScreen {
public:
    static const std::vector<std::string>& WorldSizeLabels();  // one per "WSize" choice

protected:
    void OnGuiPass() override;
};

}  // namespace voxisle

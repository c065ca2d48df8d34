#include "game/screens/main_menu_gui.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/prefs.h"
#include "engine/core/scene_object.h"
#include "engine/core/scenes.h"
#include "engine/gui/gui.h"
#include "engine/gui/gui_scopes.h"
#include "game/screens/load_map_gui.h"
#include "game/screens/main_menu.h"
#include "game/screens/menu_layout.h"
#include "generation/island_generator.h"

namespace voxisle {

const std::vector<std::string>& MainMenuGUI::WorldSizeLabels() {
    // The map holds 1024 x 1024 columns: of the largest island the generator makes the corner
    // that fits, and its preview shows that corner.
    static const std::vector<std::string> labels{"512", "1024", "2048 (corner)"};
    return labels;
}

void MainMenuGUI::OnGuiPass() {
    MenuLayout layout;
    {
        engine::HorizontalLayout row(0, 0);
        engine::Gui::Caption("World size", engine::Sizing::Natural());
        const int stored = engine::Prefs::GetInt(IslandGenerator::WORLD_SIZE_KEY, 0);
        const int choice = std::clamp(stored, 0, 2);
        const int chosen = engine::Gui::Tabs(choice, WorldSizeLabels());
        if (chosen != stored) engine::Prefs::SetInt(IslandGenerator::WORLD_SIZE_KEY, chosen);
    }
    if (engine::Gui::PushButton("Map Generator")) {
        engine::Scenes::LoadAtEndOfFrame("Map Generator");
    }
    if (engine::Gui::PushButton("Load Map")) SetScreen<LoadMapGUI>();
    engine::HorizontalLayout row(0, 0, engine::Sizing::Stretch(true, false));
    if (engine::Gui::PushButton("Quit", engine::Sizing::Natural())) engine::Application::Quit();
    engine::Gui::Spring();
    if (MainMenu* maker = Object().GetComponent<MainMenu>()) maker->DrawButtons();
}

float MainMenuGUI::Top() {
    const engine::GuiTheme& theme = engine::Gui::Theme();
    return MenuLayout::Area().YMax() - ROWS * theme.button.minHeight - (ROWS - 1) * theme.spacing;
}

}  // namespace voxisle

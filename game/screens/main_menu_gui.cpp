/*
 * Lays out the first screen on each GUI pass and acts on a click in that same pass. The world size
 * is kept in Prefs as an index into the label lists, read and written back under
 * IslandGenerator::WORLD_SIZE_KEY. Stacked decides whether the size needs a caption row of its
 * own; OnGuiPass and Top both ask it, so the title kept above Top agrees with the rows drawn.
 */
#include "game/screens/main_menu_gui.h"

#include <algorithm>
#include <cmath>

#include "engine/core/application.h"
#include "engine/core/platform.h"
#include "engine/core/prefs.h"
#include "engine/core/scene_object.h"
#include "engine/core/scenes.h"
#include "engine/gui/gui.h"
#include "engine/gui/gui_scopes.h"
#include "game/screens/load_map_gui.h"
#include "game/screens/main_menu.h"
#include "game/screens/menu_layout.h"
#include "game/screens/settings_gui.h"
#include "generation/island_generator.h"

namespace voxisle {

const std::vector<std::string>& MainMenuGUI::WorldSizeLabels() {
    // The map holds 1024 x 1024 columns: of the largest island the generator makes the corner
    // that fits, and its preview shows that corner.
    // A phone's browser has the memory for 1024 at most.
    static const std::vector<std::string> labels =
        engine::IN_BROWSER ? std::vector<std::string>{"512", "1024"}
                           : std::vector<std::string>{"512", "1024", "2048 (corner)"};
    return labels;
}

// Must match WorldSizeLabels in count and order, since the tab's index is what gets stored
// whichever list is shown.
const std::vector<std::string>& MainMenuGUI::ShortWorldSizeLabels() {
    static const std::vector<std::string> labels =
        engine::IN_BROWSER ? std::vector<std::string>{"512", "1024"}
                           : std::vector<std::string>{"512", "1024", "2048"};
    return labels;
}

bool MainMenuGUI::Stacked() {
    using engine::Gui;
    const engine::GuiTheme& theme = Gui::Theme();
    const engine::Rect area = MenuLayout::Area();
    const float caption = Gui::Measure(theme.caption, WORLD_SIZE).x;
    float cell = 0;
    for (const std::string& label : WorldSizeLabels()) {
        cell = std::max(cell, Gui::Measure(theme.tab, label).x);
    }
    const auto count = static_cast<float>(WorldSizeLabels().size());
    // The widest label sets the width of all the tabs: three of 100 with half-gaps of 5 need 310.
    const float tabs = count * cell + (count - 1) * std::round(theme.spacing * 0.5f);
    // The caption's own row is the one added: 5 rows of 50 with gaps of 10 need a height of 290.
    const float rows = ROWS + 1;
    return caption + theme.spacing + tabs > area.width &&
           area.height >= rows * theme.button.minHeight + (rows - 1) * theme.spacing;
}

void MainMenuGUI::OnGuiPass() {
    using engine::Gui;
    MenuLayout layout;
    const bool stacked = Stacked();
    if (stacked) Gui::Caption(WORLD_SIZE, engine::Sizing::Natural());
    {
        engine::HorizontalLayout row(0, 0, engine::Sizing::Stretch(true, false));
        float width = MenuLayout::Area().width;
        if (!stacked) {
            Gui::Caption(WORLD_SIZE, engine::Sizing::Natural());
            width -= Gui::Measure(Gui::Theme().caption, WORLD_SIZE).x;
        }
        // A tab too narrow for the long label even at half its size shows the short one.
        const engine::GuiLook& tab = Gui::Theme().tab;
        const int count = static_cast<int>(WorldSizeLabels().size());
        const float room = width / static_cast<float>(count) - 2 * tab.padX;
        const float longest = Gui::Measure(tab, WorldSizeLabels().back()).x - 2 * tab.padX;
        const int stored = engine::Prefs::Int(IslandGenerator::WORLD_SIZE_KEY, 0);
        // The stored index may lie outside this list: 2 becomes 1 where there are two tabs.
        const int choice = std::clamp(stored, 0, count - 1);
        const int chosen =
            Gui::Tabs(choice, longest * 0.5f > room ? ShortWorldSizeLabels() : WorldSizeLabels());
        // Compared with the stored value, not the clamped one, so an index out of range is
        // replaced in Prefs too.
        if (chosen != stored) engine::Prefs::StoreInt(IslandGenerator::WORLD_SIZE_KEY, chosen);
    }
    if (engine::Gui::PushButton("Map Generator")) {
        engine::Scenes::LoadAtEndOfFrame("Map Generator");
    }
    {
        engine::HorizontalLayout row(0, 0, engine::Sizing::Stretch(true, false));
        if (engine::Gui::PushButton("Load Map")) SetScreen<LoadMapGUI>();
        if (engine::Gui::PushButton("Settings", engine::Sizing::Natural())) {
            SetScreen<SettingsGUI>();
        }
    }
    // Stays open to the end of the method, so DrawButtons adds its buttons to this row.
    engine::HorizontalLayout row(0, 0, engine::Sizing::Stretch(true, false));
    if (engine::Gui::PushButton("Quit", engine::Sizing::Natural())) engine::Application::Quit();
    engine::Gui::Spring();
    if (MainMenu* maker = Object().Find<MainMenu>()) maker->DrawButtons();
}

float MainMenuGUI::Top() {
    const engine::GuiTheme& theme = engine::Gui::Theme();
    const float rows = ROWS + (Stacked() ? 1 : 0);
    // Counts up from the area's bottom, taking each row at the button's minimum height: with YMax
    // 540, buttons of 50 and gaps of 10, 4 rows begin at 310 and 5 at 250.
    return MenuLayout::Area().YMax() - rows * theme.button.minHeight - (rows - 1) * theme.spacing;
}

}  // namespace voxisle

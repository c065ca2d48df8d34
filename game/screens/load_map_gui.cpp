#include "game/screens/load_map_gui.h"

#include <algorithm>

#include "engine/core/scenes.h"
#include "engine/gui/gui.h"
#include "engine/gui/gui_scopes.h"
#include "game/screens/main_menu_gui.h"
#include "game/screens/menu_layout.h"
#include "game/screens/save_slots.h"

namespace voxisle {

std::string LoadMapGUI::Caption(int index) { return "Map " + std::to_string(index + 1); }

std::string LoadMapGUI::Load(const std::filesystem::path& path, const AssetLibrary& library) {
    const SaveSlots::Result result = SaveSlots::Load(path, library);
    if (!result.ok) return result.message;
    engine::Scenes::LoadAtEndOfFrame("Game");
    return {};
}

void LoadMapGUI::OnShown() {
    saves = SaveSlots::List();
    message.clear();
}

void LoadMapGUI::OnGuiPass() {
    using engine::Gui;
    MenuLayout layout;
    const engine::GuiTheme& theme = Gui::Theme();
    // The list, the message and "Back" share one width, so a long message wraps instead of
    // widening the menu.
    const float width = theme.button.minWidth * 1.6f + theme.scrollBar;
    float room = MenuLayout::Area().height - 2 * (theme.button.minHeight + theme.spacing);
    if (!message.empty()) {
        engine::GuiLook look = theme.panel;
        look.wrapWidth = width - 2 * look.padX;
        const engine::Vector2 size = Gui::Measure(look, message);
        Gui::Panel(message, engine::Sizing::Fixed(width, size.y), &look);
        room -= size.y + theme.spacing;
    }
    if (saves.empty()) Gui::Caption("Saves not found");
    if (!saves.empty()) {
        // Many saves scroll within the menu's room, so "Back" stays on screen.
        const float row = theme.button.minHeight + theme.spacing;
        const float height = std::min(room, row * static_cast<float>(saves.size()));
        engine::ScrollView list(scroll, engine::Sizing::Fixed(width, std::max(height, row)));
        for (std::size_t i = 0; i < saves.size(); ++i) {
            if (Gui::PushButton(Caption(static_cast<int>(i)))) {
                message = library != nullptr ? Load(saves[i], *library) : "Not loaded: no kinds";
            }
        }
    }
    if (Gui::PushButton("Back", engine::Sizing::Wide(width))) SetScreen<MainMenuGUI>();
}

}  // namespace voxisle

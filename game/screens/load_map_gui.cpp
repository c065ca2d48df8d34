/*
 * Lists the saved maps and loads the one that is clicked. The list is read when the screen is
 * enabled and kept until the next time; a failed load leaves its reason in message, which the
 * following passes show above the list.
 */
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
    // An empty return value means success, and only then is the change to the game scene queued.
    if (!result.ok) return result.message;
    engine::Scenes::LoadAtEndOfFrame("Game");
    return {};
}

void LoadMapGUI::OnEnable() {
    // Reading the list here picks up saves made since the screen was last open.
    saves = SaveSlots::List();
    message.clear();
}

void LoadMapGUI::OnGuiPass() {
    MenuLayout layout;
    if (!message.empty()) engine::Gui::Panel(message);
    if (saves.empty()) engine::Gui::Caption("Saves not found");
    if (!saves.empty()) {
        // Many saves scroll within the menu's room, so "Back" stays on screen.
        using engine::Gui;
        const float row = Gui::Theme().button.minHeight + Gui::Theme().spacing;
        const float room = MenuLayout::Area().height - 2 * row;
        // With rows of 40 and room for 300, three saves take 120, while twenty are held to 300 and
        // scroll. The view is never made lower than one row.
        const float height = std::min(room, row * static_cast<float>(saves.size()));
        const float width = Gui::Theme().button.minWidth * 1.6f + Gui::Theme().scrollBar;
        engine::ScrollView list(scroll, engine::Sizing::Fixed(width, std::max(height, row)));
        for (std::size_t i = 0; i < saves.size(); ++i) {
            if (Gui::PushButton(Caption(static_cast<int>(i)))) {
                message = library != nullptr ? Load(saves[i], *library) : "Not loaded: no kinds";
            }
        }
    }
    if (engine::Gui::PushButton("Back")) SetScreen<MainMenuGUI>();
}

}  // namespace voxisle

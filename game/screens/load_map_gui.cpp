#include "game/screens/load_map_gui.h"

#include "engine/core/scenes.h"
#include "engine/gui/gui.h"
#include "game/screens/main_menu_gui.h"
#include "game/screens/menu_layout.h"
#include "game/screens/save_slots.h"

namespace voxisle {

std::string LoadMapGUI::Caption(int index) { return "Map " + std::to_string(index + 1); }

std::string LoadMapGUI::Load(const std::filesystem::path& path) {
    const SaveSlots::Result result = SaveSlots::Load(path);
    if (!result.ok) return result.message;
    engine::Scenes::LoadAtEndOfFrame("Game");
    return {};
}

void LoadMapGUI::OnEnable() {
    saves = SaveSlots::List();
    message.clear();
}

void LoadMapGUI::OnGuiPass() {
    MenuLayout layout;
    if (!message.empty()) engine::Gui::Panel(message);
    if (saves.empty()) engine::Gui::Caption("Saves not found");
    for (std::size_t i = 0; i < saves.size(); ++i) {
        if (engine::Gui::PushButton(Caption(static_cast<int>(i)))) message = Load(saves[i]);
    }
    if (engine::Gui::PushButton("Back")) SetScreen<MainMenuGUI>();
}

}  // namespace voxisle

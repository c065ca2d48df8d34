#include "game/screens/inventory_gui.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/gui/gui.h"
#include "engine/gui/gui_scopes.h"
#include "engine/gui/rect_utils.h"
#include "engine/input/input.h"
#include "game/game_state.h"
#include "game/screens/gui_pictures.h"
#include "world/block.h"
#include "world/block_set.h"
#include "world/map_manager.h"

namespace voxisle {
namespace {

// The kind's class as written in the block-set files ("CubeBlock"): its name without namespace.
std::string ClassName(const Block& block) {
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(block).name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : typeid(block).name();
    const std::size_t colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

const std::vector<BlockSet*>* InstalledSets() {
    MapManager* manager = MapManager::instance();
    return manager ? &manager->blockSet : nullptr;
}

}  // namespace

InventoryGUI* InventoryGUI::instance() { return current; }

void InventoryGUI::Toggle() {
    if (current != nullptr && !GameState::IsPause()) current->SetShow(!current->show);
}

void InventoryGUI::SetShow(bool open) {
    show = open;
    engine::Input::SetCursorVisible(show);
}

void InventoryGUI::OnDestroy() {
    if (current == this) current = nullptr;
}

void InventoryGUI::OnFrame() {
    current = this;
    if (GameState::IsPause()) {
        show = false;
        return;
    }
    if (engine::Input::ButtonWentDown("Inventory")) SetShow(!show);
}

std::vector<std::string> InventoryGUI::TabNames() {
    std::vector<std::string> names{"All"};
    if (const auto* sets = InstalledSets()) {
        for (const BlockSet* set : *sets) names.push_back(set ? set->name : "?");
    }
    return names;
}

void InventoryGUI::OnGuiPass() {
    current = this;
    if (!show) return;
    using engine::Gui;
    const engine::Vector2 screen = Gui::ScreenSize();
    const engine::Rect window{screen.x * 0.05f, screen.y * 0.05f, screen.x * 0.9f, screen.y * 0.9f};
    Gui::Dialog(
        0, window, [this](int id) { DoInventoryWindow(id); }, "Inventory");
    const float side = 60 * Gui::Scale();
    const engine::Texture2D* picture = btn_Texture ? btn_Texture : &GuiPictures::CloseButton();
    // Closing hides the cursor again, as E does: a visible cursor would leave the view stuck.
    if (Gui::PictureButton({screen.x - 80 * Gui::Scale(), 0, side, side}, picture)) {
        SetShow(false);
    }
}

void InventoryGUI::DoInventoryWindow(int) {
    using engine::Gui;
    const Block* selected = *selectedBlock;
    const std::string title =
        selected ? ClassName(*selected) + " " + selected->name : std::string("None");
    Gui::Panel(title);
    const std::vector<std::string> tabs = TabNames();
    selectedBlockSet = std::clamp(selectedBlockSet + 1, 0, static_cast<int>(tabs.size()) - 1) - 1;
    const int tab = Gui::Tabs(selectedBlockSet + 1, tabs);
    if (tab != selectedBlockSet + 1) scrollPosition = {0, 0};
    selectedBlockSet = tab - 1;
    std::span<Block* const> kinds = MapManager::blocks;
    if (selectedBlockSet >= 0) {
        const BlockSet* set = (*InstalledSets())[static_cast<std::size_t>(selectedBlockSet)];
        kinds = set ? std::span<Block* const>(set->GetBlocks()) : std::span<Block* const>();
    }
    *selectedBlock = DrawBlockSet(kinds, scrollPosition, *selectedBlock);
}

Block* InventoryGUI::DrawBlockSet(std::span<Block* const> blocks, engine::Vector2& scrollPosition,
                                  Block* selected) {
    engine::ScrollView scroll(scrollPosition);
    if (blocks.empty()) return selected;
    int index = blocks.front() == nullptr ? 1 : 0;
    const int count = static_cast<int>(blocks.size());
    while (index < count) {
        engine::HorizontalLayout row(0, 0);
        for (int cell = 0; cell < ROW_LENGTH; ++cell, ++index) {
            Block* block = SafeGetBlock(blocks, index);
            if (DrawBlockItem(block, block != nullptr && block == selected)) selected = block;
        }
    }
    return selected;
}

Block* InventoryGUI::SafeGetBlock(std::span<Block* const> blocks, int index) {
    if (index < 0 || index >= static_cast<int>(blocks.size())) return nullptr;
    return blocks[static_cast<std::size_t>(index)];
}

bool InventoryGUI::DrawBlockItem(Block* block, bool selected) {
    using engine::Gui;
    const float least = engine::GuiTheme::CONTROL_HEIGHT * Gui::Scale();
    const engine::Rect cell = Gui::Reserve({least, least}, engine::Sizing::Square());
    if (block == nullptr) return false;
    if (selected) Gui::Panel(cell, "", &Gui::Theme().tabOn);
    const int shrink = static_cast<int>(8 * Gui::Scale());
    return block->DrawPreview(engine::RectUtils::ResizeAroundCenter(cell, -shrink, -shrink));
}

}  // namespace voxisle

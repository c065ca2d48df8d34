/*
 * Runs the block window as a component that is redrawn on each GUI pass while show is set.
 * DoInventoryWindow draws the title and the tabs, picks the list of kinds for the chosen tab and
 * passes it to DrawGrid, either directly or through DrawBlockSet. The kind picked travels back as
 * a return value, equal to the old selection when nothing was pressed, and ends in the hotbar or
 * in ownSelection. The static current pointer, set by the frame and GUI steps and cleared by
 * OnGone, lets Toggle and other screens find the window.
 */
#include "game/screens/inventory_gui.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/gui/gui.h"
#include "engine/gui/gui_scopes.h"
#include "engine/gui/rect_utils.h"
#include "engine/input/input.h"
#include "game/game_state.h"
#include "game/screens/block_pictures.h"
#include "game/screens/gui_pictures.h"
#include "player/player_hotbar.h"
#include "world/block.h"
#include "world/block_set.h"
#include "world/map_manager.h"

namespace voxisle {
namespace {

const std::vector<BlockSet*>* InstalledSets() {
    MapManager* manager = MapManager::instance();
    return manager ? &manager->blockSet : nullptr;
}

}  // namespace

InventoryGUI* InventoryGUI::instance() { return current; }

void InventoryGUI::Toggle() {
    // Does nothing until the component has run its first step and set current, nor while the game
    // is paused.
    if (current != nullptr && !GameState::IsPause()) current->SetShow(!current->show);
}

void InventoryGUI::SetShow(bool open) {
    show = open;
    engine::Input::SetCursorVisible(show);
}

void InventoryGUI::OnGone() {
    // Clears the pointer only if it still names this object, so one that goes late does not wipe
    // out its successor.
    if (current == this) current = nullptr;
}

void InventoryGUI::OnFrame() {
    current = this;
    if (GameState::IsPause()) {
        // Set directly and not through SetShow, so that pausing leaves the cursor's visibility
        // untouched here.
        show = false;
        return;
    }
    if (engine::Input::ButtonWentDown("Inventory")) SetShow(!show);
}

engine::Rect InventoryGUI::Window(engine::Vector2 screen) {
    return {screen.x * 0.05f, screen.y * 0.05f, screen.x * 0.9f, screen.y * 0.9f};
}

std::vector<std::string> InventoryGUI::TabNames() {
    std::vector<std::string> names{"All"};
    if (const auto* sets = InstalledSets()) {
        // A null set still gets a tab, because tab number n + 1 must stand for set n when the
        // window looks the set up.
        for (const BlockSet* set : *sets) names.push_back(set ? set->name : "?");
    }
    return names;
}

void InventoryGUI::OnGuiPass() {
    current = this;
    if (!show) return;
    using engine::Gui;
    const engine::Vector2 screen = Gui::ScreenSize();
    Gui::Dialog(
        0, Window(screen), [this](int id) { DoInventoryWindow(id); }, "Inventory");
    const float side = 60 * Gui::Scale();
    const engine::Texture2D* picture = btn_Texture ? btn_Texture : &GuiPictures::CloseButton();
    // Closing hides the cursor again, as E does: a visible cursor would leave the view stuck.
    if (Gui::PictureButton({screen.x - 80 * Gui::Scale(), 0, side, side}, picture)) {
        SetShow(false);
    }
}

int InventoryGUI::TabsPerRow(const std::vector<std::string>& labels, float width) {
    using engine::Gui;
    if (labels.empty()) return 1;
    float cell = 0;
    for (const std::string& label : labels) {
        cell = std::max(cell, Gui::Measure(Gui::Theme().tab, label).x);
    }
    const float gap = std::round(Gui::Theme().spacing * 0.5f);
    const int count = static_cast<int>(labels.size());
    // With n cells there are n - 1 gaps, hence the gap added to the width. Six tabs 100 wide with
    // gap 4 in a width of 600 fit five a row (604 / 104), which takes two rows; the last line then
    // gives three a row, so 3 + 3 and not 5 + 1. The early return for no labels keeps the clamp's
    // upper bound at 1 or more.
    const int fit = std::clamp(static_cast<int>((width + gap) / (cell + gap)), 1, count);
    const int rows = (count + fit - 1) / fit;
    return (count + rows - 1) / rows;  // rows as even as they can be
}

int InventoryGUI::Columns(float width) {
    using engine::Gui;
    const float spacing = Gui::Theme().spacing;
    const float cell = CELL * Gui::Scale();
    // A width of 800 with spacing 8 and cells of 96 gives 808 / 104, so 7 columns, which CellSize
    // then widens to fill the row. At 300 only 2 would fit, but the minimum of 4 holds and
    // CellSize shrinks them to 69.
    return std::max(MIN_COLUMNS, static_cast<int>((width + spacing) / (cell + spacing)));
}

void InventoryGUI::DoInventoryWindow(int) {
    using engine::Gui;
    const engine::GuiTheme& theme = Gui::Theme();
    Block* selected = hotbar != nullptr ? hotbar->Get().Selected() : ownSelection;
    const std::string title = selected ? selected->name : std::string("None");
    const engine::Rect client = Gui::DialogClient(Window(Gui::ScreenSize()));
    const std::vector<std::string> tabs = TabNames();
    const int count = static_cast<int>(tabs.size());
    // The tab kept from an earlier pass may be past the end if there are fewer sets now: with
    // three tabs a stored 5 becomes 1, the last set. The shift by one makes "All" tab 0.
    selectedBlockSet = std::clamp(selectedBlockSet + 1, 0, count - 1) - 1;
    // The grid scrolls under the name and the tabs while a row of it fits below them; in a
    // shorter window all of it scrolls.
    const int perRow = TabsPerRow(tabs, client.width);
    const float tabRows = static_cast<float>((count + perRow - 1) / perRow);
    // The height of the title and the tab rows is worked out before anything is drawn, since the
    // choice of what scrolls has to be made first.
    const float above = Gui::Measure(theme.panel, title).y +
                        tabRows * (Gui::Measure(theme.tab, tabs.front()).y + theme.spacing) +
                        theme.spacing;
    const float room = client.width - theme.scrollBar;
    const bool gridScrolls = client.height - above >= CellSize(room);
    // The optional keeps the outer scroll view open until the function returns, so the title, tabs
    // and grid all fall inside it. Only one of the two views is opened in a pass, and both use
    // scrollPosition.
    std::optional<engine::ScrollView> whole;
    if (!gridScrolls) whole.emplace(scrollPosition);
    // Inside the outer view the scroll bar has already taken its share of the width; otherwise
    // DrawBlockSet takes it off for the grid alone.
    const float width = gridScrolls ? client.width : room;
    Gui::Panel(title);
    // Tabs that do not fit the width side by side go on in further rows.
    int tab = selectedBlockSet + 1;
    const int shown = TabsPerRow(tabs, width);
    for (int first = 0; first < count; first += shown) {
        const auto begin = tabs.begin() + first;
        const std::vector<std::string> row(begin, begin + std::min(shown, count - first));
        const int on = selectedBlockSet + 1 - first;  // outside the row: none of it is on
        // A row in which nothing was pressed returns the index it was given, so only a pressed row
        // changes tab.
        if (const int chosen = Gui::Tabs(on, row); chosen != on) tab = first + chosen;
    }
    // Another tab starts at the top, not at the offset its predecessor was scrolled to.
    if (tab != selectedBlockSet + 1) scrollPosition = {0, 0};
    selectedBlockSet = tab - 1;
    std::span<Block* const> kinds = MapManager::blocks;
    if (selectedBlockSet >= 0) {
        // A set index of 0 or more needs a second tab, which TabNames adds only when there is a
        // map manager, so InstalledSets is not null here.
        const BlockSet* set = (*InstalledSets())[static_cast<std::size_t>(selectedBlockSet)];
        kinds = set ? std::span<Block* const>(set->GetBlocks()) : std::span<Block* const>();
    }
    Block* picked = gridScrolls ? DrawBlockSet(kinds, scrollPosition, selected, width)
                                : DrawGrid(kinds, selected, width);
    // An unchanged selection ends here, so the hotbar is written only on a real pick and not on
    // each pass.
    if (picked == selected) return;
    if (hotbar != nullptr) {
        hotbar->Put(picked);
    } else {
        ownSelection = picked;
    }
}

float InventoryGUI::CellSize(float width) {
    const int columns = Columns(width);
    const float spacing = engine::Gui::Theme().spacing;
    return (width - spacing * static_cast<float>(columns - 1)) / static_cast<float>(columns);
}

Block* InventoryGUI::DrawBlockSet(std::span<Block* const> blocks, engine::Vector2& scrollPosition,
                                  Block* selected, float width) {
    engine::ScrollView scroll(scrollPosition);
    return DrawGrid(blocks, selected, width - engine::Gui::Theme().scrollBar);
}

Block* InventoryGUI::DrawGrid(std::span<Block* const> blocks, Block* selected, float width) {
    using engine::Gui;
    if (blocks.empty()) return selected;
    const int columns = Columns(width);
    // Cells share the row; on a narrow screen they shrink below a finger's height to fit.
    const float least = std::min(engine::GuiTheme::CONTROL_HEIGHT * Gui::Scale(), CellSize(width));
    // A null first entry is skipped so that the grid does not begin with a gap; a null further on
    // keeps its blank cell.
    int index = blocks.front() == nullptr ? 1 : 0;
    const int count = static_cast<int>(blocks.size());
    while (index < count) {
        engine::HorizontalLayout row(0, 0);
        for (int cell = 0; cell < columns; ++cell, ++index) {
            // The last row runs on to its full number of columns. Past the end SafeGetBlock gives
            // null, and the blank cells keep the real ones at the width of the rows above.
            Block* block = SafeGetBlock(blocks, index);
            if (DrawBlockItem(block, block != nullptr && block == selected, least)) {
                selected = block;
            }
        }
    }
    return selected;
}

Block* InventoryGUI::SafeGetBlock(std::span<Block* const> blocks, int index) {
    if (index < 0 || index >= static_cast<int>(blocks.size())) return nullptr;
    return blocks[static_cast<std::size_t>(index)];
}

bool InventoryGUI::DrawBlockItem(Block* block, bool selected, float least) {
    using engine::Gui;
    // The space is reserved before the null test, so that a blank cell still takes its place in
    // the row.
    const engine::Rect cell = Gui::Reserve({least, least}, engine::Sizing::Square());
    if (block == nullptr) return false;
    BlockPictures::Provide(*block);
    if (selected) Gui::Panel(cell, "", &Gui::Theme().tabOn);
    const int shrink = static_cast<int>(8 * Gui::Scale());
    return block->DrawPreview(engine::RectUtils::ResizeAroundCenter(cell, -shrink, -shrink));
}

}  // namespace voxisle

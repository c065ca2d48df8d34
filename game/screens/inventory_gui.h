#pragma once
// InventoryGUI: the window of every block kind, opened and closed with E while playing: a tab
// for all kinds and one per block set (in rows when they do not fit side by side), a scrolling
// grid of previews in rows as long as the window's width holds, and above it the name of the
// kind in hand; a pick puts the kind in the hotbar's selected slot. In a window too short for a
// row of the grid below them, the name and tabs scroll with it. Pausing closes it.

#include <span>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/texture2d.h"

namespace voxisle {

class Block;
class PlayerHotbar;

class InventoryGUI : public engine::Component {
public:
    static constexpr int MIN_COLUMNS = 4;  // a row holds as many previews as fit, at least 4
    static constexpr float CELL = 96;      // a preview's width at scale 1, spacing aside

    // Where the pick goes: the hotbar's selected slot once it is given one, else its own.
    PlayerHotbar* hotbar = nullptr;
    const engine::Texture2D* btn_Texture = nullptr;  // the close button; painted when unset
    bool show = false;
    int selectedBlockSet = -1;  // the tab minus one; -1 for "All"
    engine::Vector2 scrollPosition{0.0f};

    static InventoryGUI* instance();  // the scene's, or null
    static void Toggle();             // what E does, for a touch button

    void DoInventoryWindow(int windowID);
    // The grid of `blocks` in a column `width` wide, scrolling; returns the kind picked.
    static Block* DrawBlockSet(std::span<Block* const> blocks, engine::Vector2& scrollPosition,
                               Block* selected, float width);
    // The grid alone, in rows `width` wide; returns the kind picked.
    static Block* DrawGrid(std::span<Block* const> blocks, Block* selected, float width);
    static float CellSize(float width);  // of a preview in a row `width` wide
    static Block* SafeGetBlock(std::span<Block* const> blocks, int index);
    // A preview cell at least `least` wide and high; true when it was picked.
    static bool DrawBlockItem(Block* block, bool selected, float least);
    static std::vector<std::string> TabNames();  // "All", then each installed set
    static int Columns(float width);             // previews a row `width` wide holds
    // Tabs a row `width` wide shows side by side, each as wide as the widest label.
    static int TabsPerRow(const std::vector<std::string>& labels, float width);
    static engine::Rect Window(engine::Vector2 screen);  // the dialog's rectangle

protected:
    void OnFrame() override;
    void OnGuiPass() override;
    void OnGone() override;

private:
    void SetShow(bool open);
    Block* ownSelection = nullptr;
    static inline InventoryGUI* current = nullptr;
};

}  // namespace voxisle

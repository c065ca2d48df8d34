#pragma once
// InventoryGUI: the window of every block kind, opened and closed with E while playing: a tab
// for all kinds and one per block set, a scrolling grid of previews in rows of 10, and above it
// the chosen kind. Pausing closes it.

#include <span>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/texture2d.h"

namespace voxisle {

class Block;

class InventoryGUI : public engine::Component {
public:
    static constexpr int ROW_LENGTH = 10;

    // Where the pick goes: the block placer's selection once it is given one, else its own.
    Block** selectedBlock = &ownSelection;
    const engine::Texture2D* btn_Texture = nullptr;  // the close button; painted when unset
    bool show = false;
    int selectedBlockSet = -1;  // the tab minus one; -1 for "All"
    engine::Vector2 scrollPosition{0.0f};

    static InventoryGUI* instance();  // the scene's, or null
    static void Toggle();             // what E does, for a touch button

    void DoInventoryWindow(int windowID);
    static Block* DrawBlockSet(std::span<Block* const> blocks, engine::Vector2& scrollPosition,
                               Block* selected);
    static Block* SafeGetBlock(std::span<Block* const> blocks, int index);
    static bool DrawBlockItem(Block* block, bool selected);
    static std::vector<std::string> TabNames();  // "All", then each installed set

protected:
    void OnFrame() override;
    void OnGuiPass() override;
    void OnDestroy() override;

private:
    void SetShow(bool open);
    Block* ownSelection = nullptr;
    static inline InventoryGUI* current = nullptr;
};

}  // namespace voxisle

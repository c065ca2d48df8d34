// Picking the kind to place without a screen: the digits and the mouse wheel.

#include "player/block_shortcuts.h"

#include <gtest/gtest.h>

#include "player_rig.h"

namespace voxisle {
namespace {

// Entry 0 is never offered: stepping runs from 1 to the last index and wraps past it. With nothing
// selected, a step forward gives the first kind and a step back the last.
TEST(BlockShortcutsTest, StepsWrapThroughTheCatalogueInIdOrder) {
    test::PlayerWorld world;
    // One less than the size because entry 0 is left out, so this is also the last valid index.
    const int count = static_cast<int>(MapManager::blocks.size()) - 1;
    EXPECT_EQ(BlockShortcuts::Step(nullptr, 1), MapManager::blocks[1]);
    EXPECT_EQ(BlockShortcuts::Step(nullptr, -1), MapManager::blocks[count]);
    EXPECT_EQ(BlockShortcuts::Step(MapManager::blocks[count], 1), MapManager::blocks[1]);
    EXPECT_EQ(BlockShortcuts::Step(MapManager::blocks[2], -1), MapManager::blocks[1]);
    // Numbers start at 1; both 0 and one past the last give null, with no wrapping.
    EXPECT_EQ(BlockShortcuts::Numbered(0), nullptr);
    EXPECT_EQ(BlockShortcuts::Numbered(count + 1), nullptr);
}

TEST(BlockShortcutsTest, DigitsAndTheWheelSelectForTheBuilder) {
    test::PlayerRig rig({10.5f, 10, 10.5f});
    rig.Send(test::Key(SDL_SCANCODE_3, true));
    rig.Frame();
    rig.Send(test::Key(SDL_SCANCODE_3, false));
    EXPECT_EQ(rig.builder->selectedBlock, MapManager::blocks[3]);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -1;  // towards the player: the next kind
    rig.Send(wheel);
    rig.Frame();
    EXPECT_EQ(rig.builder->selectedBlock, MapManager::blocks[4]);
    rig.Frame();  // the notch counts once
    EXPECT_EQ(rig.builder->selectedBlock, MapManager::blocks[4]);
}

TEST(BlockShortcutsTest, TheWheelOverTheGuiSelectsNothingUnlessTheCursorIsLocked) {
    test::PlayerRig rig({10.5f, 10, 10.5f});
    rig.Send(test::Key(SDL_SCANCODE_3, true));
    rig.Frame();
    rig.Send(test::Key(SDL_SCANCODE_3, false));
    engine::Input::SetGuiControlRects({{0, 0, 100000, 100000}});  // the inventory's window
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -1;
    struct Case {
        bool locked;
        Block* selected;
    };
    // The order matters: the free cursor must leave kind 3 selected, so that the same notch with
    // the cursor locked moves on to 4.
    for (const Case c : {Case{false, MapManager::blocks[3]}, Case{true, MapManager::blocks[4]}}) {
        engine::Input::SetCursorLocked(c.locked);
        rig.Send(wheel);
        rig.Frame();
        EXPECT_EQ(rig.builder->selectedBlock, c.selected) << "locked " << c.locked;
    }
    // The rects are set through a static call and don't belong to the rig, so they are cleared for
    // the tests that follow.
    engine::Input::SetGuiControlRects({});
}

}  // namespace
}  // namespace voxisle

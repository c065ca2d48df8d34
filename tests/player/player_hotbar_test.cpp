// The player's hotbar in play: the digits, the wheel and the shoulder buttons pick the slot the
// Builder places from, and the slots are kept in the preferences.

#include "player/player_hotbar.h"

#include <gtest/gtest.h>

#include "engine/core/prefs.h"
#include "player_rig.h"

namespace voxisle {
namespace {

Block* KitKind(int slot) {
    return MapManager::FindBlock(Hotbar::KIT[static_cast<std::size_t>(slot)]);
}

SDL_Event Wheel(int notches) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = notches;
    return wheel;
}

TEST(PlayerHotbarTest, DigitsTheWheelAndTheShoulderButtonsSelectSlotsForTheBuilder) {
    test::PlayerRig rig({10.5f, 10, 10.5f});
    EXPECT_EQ(rig.builder->selectedBlock, KitKind(0)) << "a game starts on the first slot";
    rig.Send(test::Key(SDL_SCANCODE_3, true));
    rig.Frame();
    rig.Send(test::Key(SDL_SCANCODE_3, false));
    EXPECT_EQ(rig.builder->selectedBlock, KitKind(2));
    rig.Send(Wheel(-1));  // towards the player: the next slot
    rig.Frame();
    EXPECT_EQ(rig.builder->selectedBlock, KitKind(3));
    rig.Frame();  // the notch counts once
    EXPECT_EQ(rig.builder->selectedBlock, KitKind(3));
    rig.Send(Wheel(5));  // away, past the first slot: round to the last ones
    rig.Frame();
    EXPECT_EQ(rig.builder->selectedBlock, KitKind(7));
    rig.Send(test::Key(SDL_SCANCODE_9, true));
    rig.Frame();
    rig.Send(test::Key(SDL_SCANCODE_9, false));
    EXPECT_EQ(rig.builder->selectedBlock, KitKind(8));
    EXPECT_EQ(PlayerHotbar::Find()->Get().SelectedSlot(), 8);
}

TEST(PlayerHotbarTest, TheWheelOverTheGuiSelectsNothingUnlessTheCursorIsLocked) {
    test::PlayerRig rig({10.5f, 10, 10.5f});
    rig.Send(test::Key(SDL_SCANCODE_3, true));
    rig.Frame();
    rig.Send(test::Key(SDL_SCANCODE_3, false));
    engine::Input::SetGuiControlRects({{0, 0, 100000, 100000}});  // the inventory's window
    struct Case {
        bool locked;
        Block* selected;
    };
    for (const Case c : {Case{false, KitKind(2)}, Case{true, KitKind(3)}}) {
        engine::Input::SetCursorLocked(c.locked);
        rig.Send(Wheel(-1));
        rig.Frame();
        EXPECT_EQ(rig.builder->selectedBlock, c.selected) << "locked " << c.locked;
    }
    engine::Input::SetGuiControlRects({});
}

// A pick goes into the selected slot, the preference follows, and the next game starts with it.
TEST(PlayerHotbarTest, APutIsInHandAndInThePreferenceTheNextPlayerStartsFrom) {
    test::PlayerRig rig({10.5f, 10, 10.5f});
    PlayerHotbar* hotbar = rig.player->Find<PlayerHotbar>();
    rig.Send(test::Key(SDL_SCANCODE_4, true));
    rig.Frame();
    rig.Send(test::Key(SDL_SCANCODE_4, false));
    EXPECT_EQ(engine::Prefs::GetString(Hotbar::PREF_KEY), "") << "a selection changes no slot";
    hotbar->Put(rig.Kind("Cactus"));
    EXPECT_EQ(rig.builder->selectedBlock, rig.Kind("Cactus"));
    const std::string pref = engine::Prefs::GetString(Hotbar::PREF_KEY);
    EXPECT_EQ(pref, hotbar->Get().ToPref());

    engine::SceneObject* next = engine::SceneObject::Create("Next Player");
    GameScene::AddWalkingPlayer(*next, 0, 0);
    rig.Frame();
    const PlayerHotbar* started = next->Find<PlayerHotbar>();
    EXPECT_EQ(started->Get().Slot(3), rig.Kind("Cactus"));
    EXPECT_EQ(started->Get().SelectedSlot(), 0);
    EXPECT_EQ(next->Find<Builder>()->selectedBlock, KitKind(0));
    engine::Prefs::DeleteKey(Hotbar::PREF_KEY);
}

}  // namespace
}  // namespace voxisle

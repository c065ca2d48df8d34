#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "game/scenes/game_scene.h"
#include "game/screens/inventory_gui.h"
#include "player/player_hotbar.h"
#include "player/world_input_gate.h"
#include "support/shipped_kinds.h"

namespace voxisle {
namespace {

// The game scene ties the screens to the walking player: the inventory's pick is the block
// hotbar's selected slot, and a press on a GUI control does not reach the world.
TEST(GameSceneScreensTest, TheInventoryPicksForThePlayerAndTheGuiKeepsItsPresses) {
    engine::Runtime runtime;
    GameScene::Build(test::ShippedAssets(), {});
    auto* inventory = engine::SceneObject::FindFirst<InventoryGUI>();
    auto* hotbar = engine::SceneObject::FindFirst<PlayerHotbar>();
    ASSERT_NE(inventory, nullptr);
    ASSERT_NE(hotbar, nullptr);
    EXPECT_EQ(inventory->hotbar, hotbar);

    ASSERT_TRUE(WorldInputGate::guiTookPress);
    engine::Input::Reset();
    engine::Input::SetGuiControlRects({{0, 0, 100, 100}});
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = press.button.y = 50;
    engine::Input::HandleEvent(press);
    engine::Input::BeginFrame(1.0f / 60);
    EXPECT_TRUE(WorldInputGate::guiTookPress());
    engine::Input::SetGuiControlRects({});
    engine::Input::Reset();
}

}  // namespace
}  // namespace voxisle

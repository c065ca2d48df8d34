#include "game/screens/game_gui.h"

#include <array>
#include <cmath>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "game/game_state.h"
#include "game/screens/hotbar_gui.h"
#include "game/screens/inventory_gui.h"
#include "game/screens/pause_gui.h"
#include "game/settings.h"
#include "player/builder.h"
#include "player/player_flight.h"
#include "player/player_hotbar.h"

namespace voxisle {

std::string GameGUI::FpsText(float frameSeconds) {
    // The negated comparison also catches NaN, which a test for zero or less would let through to
    // the integer cast.
    if (!(frameSeconds > 0) || !std::isfinite(frameSeconds)) return "FPS -";
    // The cast drops the fraction, so a frame of 0.0167 seconds, about 59.9 per second, shows as
    // 59.
    return "FPS " + std::to_string(static_cast<long long>(1.0f / frameSeconds));
}

void GameGUI::OnFrame() {
    if (GameState::IsPause()) SetScreen<PauseGUI>();
}

engine::Rect GameGUI::Buttons() {
    const engine::GuiTheme& theme = engine::Gui::Theme();
    const float side = theme.button.minHeight * 1.25f;
    const engine::Vector2 screen = engine::Gui::ScreenSize();
    return {screen.x - theme.spacing - side, screen.y * 0.25f, side, 2 * side + theme.spacing};
}

void GameGUI::DrawHotbar() {
    using engine::Gui;
    PlayerHotbar* hotbar = PlayerHotbar::Find();
    if (hotbar == nullptr) return;
    const engine::Vector2 screen = Gui::ScreenSize();
    const float margin = Gui::Theme().spacing;
    engine::Rect room{0, 0, screen.x, screen.y};
    // The buttons keep the hand off; while the touch squares are drawn (as TouchOverlay
    // decides) they keep the bar and the hand off too, and the bar keeps left of the buttons.
    std::vector<engine::Rect> avoid;
    // A press is judged by the bar as last drawn: the finger that makes the touch layout is
    // meant for a slot of the other one.
    if (Gui::Event().kind == engine::GuiEventKind::Paint) {
        touchLayout = engine::Input::TouchInUse() && engine::Input::CursorLocked();
    }
    const bool touch = touchLayout;
    if (touch) {
        avoid = {engine::Input::TouchJumpArea(), engine::Input::TouchDigArea(),
                 engine::Input::TouchPlaceArea(), Buttons()};
        room.width = Buttons().x;
    }
    const std::array<engine::Rect, 9> slots =
        HotbarGUI::Slots(room, HotbarGUI::WantedSide(Gui::Scale(), screen.y, touch), margin, avoid);
    avoid.push_back({slots[0].x, slots[0].y, slots[8].XMax() - slots[0].x, slots[0].height});
    if (!touch) avoid.push_back(Buttons());
    if (const Builder* builder = hotbar->builder) {
        hand.Draw(builder->selectedBlock, builder->Edits(), engine::Time::Elapsed(), avoid);
    }
    const InventoryGUI* inventory = InventoryGUI::instance();
    HotbarGUI::Draw(
        *hotbar, slots,
        inventory != nullptr && inventory->show ? InventoryGUI::Window(screen) : engine::Rect{});
}

void GameGUI::OnGuiPass() {
    using engine::Gui;
    const engine::Vector2 screen = Gui::ScreenSize();
    const engine::GuiTheme& theme = Gui::Theme();
    const float margin = theme.spacing;
    // Real seconds: the scaled delta creeps while paused.
    if (Settings::Current(Settings::SHOW_FPS) != 0) {
        const std::string fps = FpsText(engine::Time::UnscaledDelta());
        engine::GuiLook box = theme.panel;
        const engine::Vector2 size = Gui::Measure(box, "FPS 0000");
        Gui::Panel({margin, margin, size.x, size.y}, fps, &box);
    }

    engine::GuiLook mark = theme.caption;
    mark.align = engine::TextAlign::Center;
    mark.padX = mark.padY = 0;
    mark.minHeight = mark.minWidth = 0;
    mark.fontSize = std::round(32 * Gui::Scale());
    const engine::Vector2 plus = Gui::Measure(mark, "+");
    const engine::Rect centre{(screen.x - plus.x) * 0.5f, (screen.y - plus.y) * 0.5f, plus.x,
                              plus.y};
    engine::GuiLook shadow = mark;
    shadow.text = {0, 0, 0, 0.6f};
    Gui::Caption({centre.x + 1, centre.y + 1, centre.width, centre.height}, "+", &shadow);
    Gui::Caption(centre, "+", &mark);

    DrawHotbar();

    // Fingers have no Escape or E key.
    const engine::Rect buttons = Buttons();
    const float side = buttons.width;
    engine::Rect button{buttons.x, buttons.y, side, side};
    // The walking player's flight, left of the pause button, clear of the touch squares below;
    // the flying camera flies anyway.
    if (engine::SceneObject* player = engine::SceneObject::FindByTag("Player")) {
        if (auto* flight = player->Find<PlayerFlight>()) {
            const engine::Rect left{button.x - margin - side, button.y, side, side};
            if (Gui::PushButton(left, flight->IsFlying() ? "Walk" : "Fly")) flight->Toggle();
        }
    }
    if (Gui::PushButton(button, "II")) GameState::SetPause(true);
    button.y += side + margin;
    if (Gui::PushButton(button, "E")) InventoryGUI::Toggle();
}

}  // namespace voxisle

/*
 * Draws the title and shakes it by way of the object's own transform. DoShake saves the pose and
 * starts a routine that calls ShakeStep once a frame; OnGuiPass reads the transform's position on
 * each pass and turns it into a screen offset. isShakeRunning keeps a second shake from starting
 * until ShakeStep gets an intensity of 0 or less.
 */
#include "game/screens/main_menu_animataion.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/gui/gui.h"
#include "game/screens/main_menu_gui.h"

namespace voxisle {

void MainMenuAnimataion::DoShake() {
    // Checked before the pose is saved: a click in mid-shake would otherwise record a displaced
    // pose as the one to return to.
    if (isShakeRunning) return;
    OriginalPos = GetTransform().LocalPosition();
    OriginalRot = GetTransform().LocalRotation();
    Shake();
}

void MainMenuAnimataion::Shake() {
    if (isShakeRunning) return;
    isShakeRunning = true;
    RunRoutine(Shaking());
}

engine::Routine MainMenuAnimataion::Shaking() {
    // With the defaults 0.5 and 0.02 this takes about 25 frames. shakeDecay must be above 0 for
    // the loop to end.
    for (float intensity = shakeIntensity; intensity > 0; intensity -= shakeDecay) {
        ShakeStep(intensity);
        co_await engine::NextFrame{};
    }
    // The loop stops before a step at 0 or below, so this call is what restores the pose and
    // clears isShakeRunning.
    ShakeStep(0);
}

void MainMenuAnimataion::ShakeStep(float intensity) {
    engine::Transform& transform = GetTransform();
    if (intensity <= 0) {
        transform.SetLocalPosition(OriginalPos);
        transform.SetLocalRotation(glm::normalize(OriginalRot));
        isShakeRunning = false;
        return;
    }
    if (shakePos) {
        transform.SetLocalPosition(OriginalPos + engine::Random::InsideUnitSphere() * intensity);
    }
    if (shakeRot) {
        const auto jitter = [&] { return engine::Random::Range(-intensity, intensity) * 0.2f; };
        const engine::Quaternion q(OriginalRot.w + jitter(), OriginalRot.x + jitter(),
                                   OriginalRot.y + jitter(), OriginalRot.z + jitter());
        // Four separate jitters leave the quaternion off unit length, so it is normalized to be a
        // rotation again.
        transform.SetLocalRotation(glm::normalize(q));
    }
}

void MainMenuAnimataion::OnGuiPass() {
    // The title belongs to the menu's own screen; the load screen's list takes its place.
    const MainMenuGUI* menu = engine::SceneObject::FindFirst<MainMenuGUI>();
    if (menu == nullptr || !menu->IsEnabled()) return;
    const engine::Vector2 screen = engine::Gui::ScreenSize();
    // The title fills the band above the menu's rows, no wider than the screen; where the band
    // is too low for legible letters (a short screen) it gives way to the menu.
    const float band = MainMenuGUI::Top() - engine::Gui::Theme().spacing;
    engine::GuiLook look = engine::Gui::Theme().caption;
    look.padX = look.padY = 0;
    // The title's box is 1.4 times the font size, hence band / 1.4: a band of 70 allows letters of
    // 50 at most.
    look.fontSize = std::round(
        std::min({screen.y * 0.14f, 96 * engine::Gui::Scale(), band / 1.4f, screen.x * 0.22f}));
    if (look.fontSize < 14 * engine::Gui::Scale()) return;
    look.align = engine::TextAlign::Center;
    look.text = {1.0f, 0.97f, 0.86f, 1.0f};
    const engine::Vector3 offset = GetTransform().LocalPosition() * (40 * engine::Gui::Scale());
    const float top = std::min(screen.y * 0.12f, (band - look.fontSize * 1.4f) * 0.5f);
    // y grows down the screen, so an upward offset of the object is subtracted.
    const engine::Rect rect{offset.x, top - offset.y, screen.x, look.fontSize * 1.4f};
    engine::GuiLook shadow = look;
    shadow.text = {0, 0, 0, 0.5f};
    const float drop = std::round(3 * engine::Gui::Scale());
    engine::Gui::Caption({rect.x + drop, rect.y + drop, rect.width, rect.height}, "voxisle",
                         &shadow);
    engine::Gui::Caption(rect, "voxisle", &look);
    const float width = engine::Gui::Measure(look, "voxisle").x;
    // Built without the offset, so the place to click stays still while the title shakes.
    const engine::Rect hit{(screen.x - width) * 0.5f, top, width, rect.height};
    engine::GuiEvent& event = engine::Gui::MutableEvent();
    if (event.kind == engine::GuiEventKind::Press && hit.Contains(event.position)) {
        event.Take();
        DoShake();
    }
}

}  // namespace voxisle

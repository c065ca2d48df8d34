#include "player/player_hotbar.h"

#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "player/builder.h"
#include "world/block.h"

namespace voxisle {

PlayerHotbar* PlayerHotbar::Find() {
    engine::SceneObject* player = engine::SceneObject::FindByTag("Player");
    return player != nullptr ? player->Find<PlayerHotbar>() : nullptr;
}

void PlayerHotbar::OnStart() {
    builder = Object().Find<Builder>();
    hotbar = Hotbar::FromPref(engine::Prefs::GetString(Hotbar::PREF_KEY));
    if (builder != nullptr) builder->selectedBlock = hotbar.Selected();
}

void PlayerHotbar::Set(const Hotbar& next) {
    // Untouched, the Builder keeps whatever kind it was handed directly (tests, a touch button).
    const bool slotsChanged = !next.SameKinds(hotbar);
    if (!slotsChanged && next.SelectedSlot() == hotbar.SelectedSlot()) return;
    hotbar = next;
    if (slotsChanged) engine::Prefs::SetString(Hotbar::PREF_KEY, hotbar.ToPref());
    Block* kind = hotbar.Selected();
    if (builder == nullptr || kind == builder->selectedBlock) return;
    builder->selectedBlock = kind;
    if (kind != nullptr) engine::Log::Info("Selected " + kind->name);
}

void PlayerHotbar::Put(Block* kind) {
    Hotbar next = hotbar;
    next.Put(kind);
    Set(next);
}

void PlayerHotbar::OnFrame() {
    constexpr engine::KeyCode DIGITS[] = {
        engine::KeyCode::Alpha1, engine::KeyCode::Alpha2, engine::KeyCode::Alpha3,
        engine::KeyCode::Alpha4, engine::KeyCode::Alpha5, engine::KeyCode::Alpha6,
        engine::KeyCode::Alpha7, engine::KeyCode::Alpha8, engine::KeyCode::Alpha9};
    Hotbar next = hotbar;
    for (int i = 0; i < Hotbar::SLOTS; ++i) {
        if (engine::Input::KeyWentDown(DIGITS[i])) next.Select(i);
    }
    // Turning the wheel away goes back along the bar; the wheel over the GUI scrolls it (the
    // inventory's grid) and selects nothing. The shoulder buttons step either way.
    const int wheel = engine::Input::WheelTakenByGui() ? 0 : engine::Input::WheelSteps();
    next.Step(-wheel + engine::Input::ButtonWentDown("Next") -
              engine::Input::ButtonWentDown("Previous"));
    Set(next);
}

}  // namespace voxisle

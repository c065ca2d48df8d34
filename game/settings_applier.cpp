/*
 * Copies the run's settings into the components that use them, on its own object and on the tagged
 * player. The start applies all but the view distance; afterwards each late frame compares the
 * serial, a cheap test that avoids reading preferences, and applies again only if a value really
 * differs.
 */
#include "game/settings_applier.h"

#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "game/flying_camera.h"
#include "game/view_atmosphere.h"
#include "player/mouse_look.h"

namespace voxisle {

void SettingsApplier::Apply(engine::SceneObject& camera, const Settings& settings, bool view) {
    if (auto* eye = camera.Find<engine::Camera>()) {
        eye->verticalFov = static_cast<float>(settings[Settings::VERTICAL_FOV]);
    }
    // With `view` false the scene's own viewColumns stays in force.
    if (auto* atmosphere = camera.Find<ViewAtmosphere>(); atmosphere != nullptr && view) {
        atmosphere->viewColumns = settings[Settings::VIEW];
    }
    const LookResponse response = LookResponse::FromPercent(
        settings[Settings::LOOK_SENSITIVITY], settings[Settings::TOUCH_LOOK_SENSITIVITY],
        settings[Settings::INVERT_LOOK] != 0);
    for (MouseLook* look : camera.ComponentsOf<MouseLook>()) look->response = response;
    if (engine::SceneObject* player = engine::SceneObject::FindByTag("Player")) {
        for (MouseLook* look : player->ComponentsOf<MouseLook>()) look->response = response;
        if (auto* flying = player->Find<FlyingCamera>()) flying->response = response;
    }
}

void SettingsApplier::OnStart() {
    appliedSerial = Settings::Serial();
    applied = Settings::Current();
    Apply(Object(), applied, false);
}

void SettingsApplier::OnLateFrame() {
    if (Settings::Serial() == appliedSerial) return;
    appliedSerial = Settings::Serial();
    const Settings now = Settings::Current();
    // The serial also moves when a value is stored again unchanged, so the values decide.
    if (now == applied) return;
    // Must be worked out before `applied` is overwritten, or no change would show.
    const bool view = now[Settings::VIEW] != applied[Settings::VIEW];
    applied = now;
    Apply(Object(), applied, view);
}

}  // namespace voxisle

#pragma once
// SettingsApplier: on the main camera of the game, keeps what the player looks through and with
// as the run's Settings say, from the scene's start and at once whenever they change (their
// Serial moves): the field of view, the look's sensitivities and inversion (on the camera and
// on the "Player"), and, once changed, the view distance (until then the scene's own).

#include "engine/core/component.h"
#include "game/settings.h"

namespace voxisle {

class SettingsApplier : public engine::Component {
public:
    static void Apply(engine::SceneObject& camera, const Settings& settings, bool view);

protected:
    void OnStart() override;
    void OnLateFrame() override;

private:
    Settings applied;
    int appliedSerial = 0;
};

}  // namespace voxisle

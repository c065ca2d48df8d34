#pragma once
// MainMenuAnimataion: shakes its object (the menu's title) when DoShake is called: one pass per
// frame with a decaying intensity, and the pose before the shake restored at the end. It also
// draws the title, offset by the shake, while the menu's own screen is up, and a click on the
// title shakes it.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace voxisle {

class MainMenuAnimataion : public engine::Component {
public:
    bool shakePos = true;
    bool shakeRot = false;
    float shakeIntensity = 0.5f;
    float shakeDecay = 0.02f;
    engine::Vector3 OriginalPos{0.0f};
    engine::Quaternion OriginalRot{1, 0, 0, 0};
    bool isShakeRunning = false;

    void DoShake();  // remembers the pose, then Shake
    void Shake();    // nothing while a shake runs
    // One pass of a shake at this intensity; at <= 0 the pose is restored and the shake ends.
    void ShakeStep(float intensity);

protected:
    void OnGuiPass() override;

private:
    engine::Routine Shaking();
};

}  // namespace voxisle

#pragma once
// TouchOverlay: draws the touch screen's buttons over the game while a finger is what the player
// last used: jump (an arrow up), dig (a cross) and place (a plus), each an outlined square sized
// for a finger, the movement stick while a finger holds it, and round a finger resting on the
// view a ring that fills until its long press places. With keyboard, mouse or
// controller in hand it draws nothing.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class LineObject;
}

namespace voxisle {

class TouchOverlay : public engine::Component {
public:
    bool IsShown() const;  // drawn this frame

protected:
    void OnStart() override;
    void OnLateFrame() override;

private:
    engine::SceneObject* overlay = nullptr;
    engine::LineObject* lines = nullptr;
};

}  // namespace voxisle

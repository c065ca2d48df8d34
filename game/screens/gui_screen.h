#pragma once
// GUIScreen: the base of screens that replace one another on one scene object; exactly one of
// them is enabled, and only that one draws and runs its per-frame step.

#include "engine/core/component.h"
#include "engine/core/scene_object.h"

namespace voxisle {

class GUIScreen : public engine::Component {
public:
    // Enables every screen on this object that is a T, disables the others.
    template <class T>
    void SetScreen() {
        for (GUIScreen* screen : Object().ComponentsOf<GUIScreen>()) {
            screen->SetEnabled(dynamic_cast<T*>(screen) != nullptr);
        }
    }
};

}  // namespace voxisle

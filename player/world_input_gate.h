#pragma once
// WorldInputGate: whether this frame's clicks and presses are for the world. They are not while
// the game is paused, while the cursor is free (a screen is up and the pointer is for it), or
// when a GUI control took the press; the Builder asks before every edit.

#include <functional>

namespace voxisle {

class WorldInputGate {
public:
    WorldInputGate() = delete;
    static bool IsOpen();
    // The one place where the GUI says that it took this frame's press (a click on a button);
    // unset, no control takes presses.
    static inline std::function<bool()> guiTookPress;
};

}  // namespace voxisle

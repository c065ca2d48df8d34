#pragma once
// PointerEvent: one thing the pointer did, in the order it happened: a mouse button or a finger
// going down, moving or lifting, a wheel notch, a two-finger pinch. The GUI turns these into its
// own events; the game reads the buttons and axes instead.

#include "engine/core/math.h"

namespace engine {

struct PointerEvent {
    enum class Kind { Down, Move, Up, Wheel, Pinch };
    Kind kind = Kind::Move;
    int button = 0;          // 0 primary (a finger is 0), 1 secondary
    Vector2 position{0.0f};  // GUI pixels, origin top left
    Vector2 delta{0.0f};     // Move: pixels since the last one; Wheel: notches, y > 0 towards you
    float factor = 1.0f;     // Pinch: distance between the fingers now / before
    bool touch = false;      // came from a finger
};

// A controller's way through the GUI: the d-pad moves the focus from control to control and A
// presses the focused one (while the cursor is unlocked; locked, A is "Jump").
enum class FocusMove { Up, Down, Left, Right, Press };

}  // namespace engine

#pragma once
// GuiEvent: what one GUI pass is about. Every frame the GUI runs a measuring pass before each
// pointer event and before drawing, so controls laid out by rows and columns know their
// rectangles; the pointer events reach the controls in the order they happened.

#include "engine/core/math.h"

namespace engine {

enum class GuiEventKind {
    Measure,   // the layout pass: controls report their sizes
    Paint,     // the drawing pass
    Press,     // a mouse button or a finger went down
    Drag,      // it moved while held
    Release,   // it went up
    Wheel,     // the scroll wheel turned; delta.y > 0 towards the user
    Pinch,     // two fingers moved apart (factor > 1) or together
    Activate,  // a controller pressed the focused control
    Nudge,     // a controller pushed left (delta.x < 0) or right on the focused control
    Taken,     // a control has used the event; the others let it pass
};

struct GuiEvent {
    GuiEventKind kind = GuiEventKind::Paint;
    int button = 0;          // 0 primary (and fingers), 1 secondary
    Vector2 position{0.0f};  // in the coordinates of the group being drawn
    Vector2 delta{0.0f};     // Drag: pixels; Wheel: notches
    float factor = 1.0f;     // Pinch
    bool touch = false;      // made by a finger

    void Take() { kind = GuiEventKind::Taken; }
    bool IsPointer() const { return kind >= GuiEventKind::Press && kind <= GuiEventKind::Pinch; }
};

}  // namespace engine

#pragma once
// Input: what the player does, as the game reads it: the axes "Horizontal", "Vertical",
// "Mouse X" and "Mouse Y", the button "Jump", mouse buttons 0 and 1, keys, the pointer and the
// cursor. Keyboard and mouse, game controllers, touch and a script all feed it. Main thread only.
//
// Each frame the app hands SDL's events to HandleEvent, then calls BeginFrame once before the
// runtime's frame; the queries then answer for that frame.

#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/key_code.h"
#include "engine/input/pointer_event.h"

union SDL_Event;

namespace engine {

enum class InputDevice { KeysAndMouse, Touch, Controller };

class Input {
public:
    // Keyboard axes ramp: Axis of a held key reaches 1 after this long, and turning around
    // snaps through 0. Sticks, touch and the script are analogue already and pass unramped.
    static constexpr float KEY_RAMP_SECONDS = 0.1f;
    static constexpr float MOUSE_SCALE = 0.1f;        // look axis units per point of mouse motion
    static constexpr float STICK_LOOK_SPEED = 36.0f;  // look axis units per second, stick at full
    static constexpr float STICK_DEAD_ZONE = 0.2f;    // stick deflection read as rest

    static void HandleEvent(const SDL_Event& event);  // events of every kind; others are ignored
    static void BeginFrame(float dt);  // this frame's edges and axes; dt as given to RunFrame
    static void SetScreenSize(int width, int height);  // the GUI's size in pixels (the drawable)
    static void Reset();  // forgets every control and the pointer; cursor shown and unlocked

    // The axes: "Horizontal" and "Vertical" in -1..1 (right and forward positive); "Mouse X"
    // and "Mouse Y", this frame's look motion (right and up positive), unbounded. Unknown names
    // throw std::invalid_argument.
    static float Axis(std::string_view name);        // keys ramped
    static float AxisDirect(std::string_view name);  // keys as -1, 0 or 1

    // The buttons, by name in any case: "Jump" (Space, controller A, the touch jump area),
    // "Pause" (Escape, Start), "Inventory" (E, Y or Back), "Next" and "Previous" (the right and
    // left shoulder buttons), "Fly" (X); others throw std::invalid_argument.
    static bool ButtonHeld(std::string_view name);      // held
    static bool ButtonWentDown(std::string_view name);  // went down this frame
    static bool ButtonWentUp(std::string_view name);    // went up this frame

    // Button 0 is the left mouse button, the right trigger, a tap and the touch dig button; 1
    // the right mouse button, the left trigger, a long press and the touch place button. Others
    // throw std::invalid_argument.
    static bool MouseHeld(int button);
    static bool MouseWentDown(int button);
    static bool MouseWentUp(int button);

    static bool KeyHeld(KeyCode key);
    static bool KeyWentDown(KeyCode key);
    static bool KeyWentUp(KeyCode key);

    static Vector2 MousePosition();  // the pointer in GUI pixels, origin top left
    // Notches the mouse wheel turned this frame, away from the player positive.
    static int WheelSteps();
    static Rect TouchJumpArea();   // in GUI pixels, for drawing the touch buttons
    static Rect TouchDigArea();    // holds mouse button 0
    static Rect TouchPlaceArea();  // holds mouse button 1
    // What the player used last: a key or a mouse button, a finger, or a controller's button,
    // stick or d-pad (the script's focus moves count as the d-pad, its presses of the pointer
    // as the mouse's or a finger's; its keys change nothing).
    static InputDevice LastDevice();
    // A finger touched the screen since the last key, mouse button or controller button: the
    // touch controls are worth drawing.
    static bool TouchInUse() { return LastDevice() == InputDevice::Touch; }
    // The movement stick's centre (where its finger landed) and its finger, in GUI pixels;
    // false while no finger holds it or the cursor is free.
    static bool TouchStick(Vector2& centre, Vector2& finger);
    static float TouchStickRadius();  // a drag this long deflects the stick fully
    // A finger resting on the view on its way to a long press (mouse button 1), in GUI pixels,
    // and how far along, 0 to 1; false while there is none or the cursor is free.
    static bool TouchLongPress(Vector2& finger, float& progress);
    // What the mouse, the fingers (while the cursor is unlocked) and the script did between
    // the previous frame and this one, in order: the GUI's events are made from these.
    static const std::vector<PointerEvent>& PointerEvents();
    static const std::vector<FocusMove>& FocusMoves();  // this frame's, in order

    // The GUI's side of "clicks on a control never reach the world": after each drawing pass it
    // hands over the screen rectangles of what it drew, and PressTakenByGui then answers whether
    // a mouse press of this frame landed on one of them. The game skips such presses.
    static void SetGuiControlRects(std::vector<Rect> rects);
    static bool PressTakenByGui();  // mouse 0 or 1 went down this frame over a GUI control
    // The wheel turned this frame over a GUI control (a scroll view scrolls): WheelSteps are
    // not the world's. Never while the cursor is locked.
    static bool WheelTakenByGui();

    // Locked is SDL's relative mouse mode: the pointer stays put and only its motion counts.
    // Mouse motion and touch controls reach the axes and buttons only while the cursor is
    // locked; unlocked, the pointer and the fingers are for the GUI.
    static void SetCursorLocked(bool locked);
    static bool CursorLocked();
    static void SetCursorVisible(bool visible);
    static bool CursorVisible();

private:
    friend class InputScript;
    // The script's side: controls and axes resolved once, by name, when a script is read.
    // A key's name, a button or "mouse0", in any case: -1 if none.
    static int FindControl(std::string_view name);
    static int FindAxis(std::string_view name);  // in any case; -1 if none
    static void SetScriptedControl(int control, bool held);
    static void SetScriptedAxis(int axis, float value);  // added to the axis until changed
    static void SetScriptedMousePosition(Vector2 position);
    // A finger that lands at `position` (GUI pixels) and stays down for `frames` frames.
    static void SetScriptedFinger(Vector2 position, int frames);
    static void AddScriptedPointerEvent(const PointerEvent& event);
    static void AddScriptedFocusMove(FocusMove move);
};

}  // namespace engine

#include "engine/input/input.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <glm/geometric.hpp>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/text.h"
#include "engine/input/switch_state.h"
#include "engine/input/touch_controls.h"

namespace engine {
namespace {

// The order matters: these values index AXIS_NAMES and the axis arrays. HORIZONTAL and VERTICAL,
// being 0 and 1, also index the x and y of a Vector2, and BeginFrame subtracts MOUSE_X from an
// axis to index the look vector, so MOUSE_Y must follow it directly.
enum AxisSlot { HORIZONTAL, VERTICAL, MOUSE_X, MOUSE_Y, AXIS_COUNT };
constexpr std::array<std::string_view, AXIS_COUNT> AXIS_NAMES{"Horizontal", "Vertical", "Mouse X",
                                                              "Mouse Y"};

// Controls in one list, as the script addresses them: the keys, then the named buttons, then
// the mouse.
enum ButtonSlot {
    JUMP_BUTTON,
    PAUSE_BUTTON,
    INVENTORY_BUTTON,
    NEXT_BUTTON,
    PREVIOUS_BUTTON,
    FLY_BUTTON,
    BUTTON_COUNT
};
constexpr std::array<std::string_view, BUTTON_COUNT> BUTTON_NAMES{"Jump", "Pause",    "Inventory",
                                                                  "Next", "Previous", "Fly"};
constexpr int JUMP = KEY_COUNT;
constexpr int PAUSE = KEY_COUNT + PAUSE_BUTTON;
constexpr int INVENTORY = KEY_COUNT + INVENTORY_BUTTON;
constexpr int NEXT = KEY_COUNT + NEXT_BUTTON;
constexpr int PREVIOUS = KEY_COUNT + PREVIOUS_BUTTON;
constexpr int FLY = KEY_COUNT + FLY_BUTTON;
constexpr int MOUSE_0 = KEY_COUNT + BUTTON_COUNT;
constexpr int MOUSE_BUTTON_COUNT = 2;
constexpr int CONTROL_COUNT = MOUSE_0 + MOUSE_BUTTON_COUNT;

// The script's finger, an id no touch screen hands out.
constexpr std::int64_t SCRIPT_FINGER = -2;

// A trigger pressed past half way presses its mouse button.
constexpr float TRIGGER_PRESS = 0.5f;

struct State {
    std::array<SwitchState, CONTROL_COUNT> controls;
    std::array<float, AXIS_COUNT> raw{}, smoothed{}, scripted{};
    Vector2 keySmoothed{0.0f};  // the ramped keyboard part of Horizontal and Vertical
    Vector2 leftStick{0.0f}, rightStick{0.0f};
    Vector2 mouseMotion{0.0f};  // points since the previous frame, y down
    Vector2 mousePosition{0.0f};
    int wheel = 0, wheelSteps = 0;  // notches gathered since the frame began; this frame's
    Vector2 screen{1280.0f, 720.0f};
    TouchControls touch;
    double clock = 0;              // the sum of the frames' dt: the touch gestures' timer
    int scriptedFinger = 0;        // frames the script's finger has been down; 0 when it is up
    int scriptedFingerFrames = 1;  // how long it stays down
    std::vector<PointerEvent> pendingPointer, framePointer;  // since the last frame; this frame's
    std::vector<FocusMove> pendingFocus, frameFocus;
    std::vector<Rect> guiRects;   // what the last GUI pass drew
    Vector2 pressPosition{0.0f};  // where the latest mouse press happened
    bool pressSeen = false;       // a press came in since the previous frame
    bool pressTakenByGui = false;
    bool wheelTakenByGui = false;
    struct GuiFinger {
        std::int64_t id;
        Vector2 at;
    };
    std::vector<GuiFinger> guiFingers;  // fingers down on the GUI while the cursor is unlocked
    bool cursorLocked = false, cursorVisible = true;
    InputDevice lastDevice = InputDevice::KeysAndMouse;
};

State state;

SwitchState& Control(int control) { return state.controls[control]; }
SwitchState& Key(KeyCode key) { return Control(static_cast<int>(key)); }

void SetKey(KeyCode key, InputSource source, bool pressed) {
    Key(key).Set(source, pressed);
    if (key == KeyCode::Space) Control(JUMP).Set(source, pressed);
    if (key == KeyCode::Escape) Control(PAUSE).Set(source, pressed);
    if (key == KeyCode::E) Control(INVENTORY).Set(source, pressed);
}

// Keys go through SetKey so that a scripted Space also moves "Jump"; setting the control directly
// would skip that.
void SetControl(int control, InputSource source, bool pressed) {
    if (control < KEY_COUNT) {
        SetKey(static_cast<KeyCode>(control), source, pressed);
    } else {
        Control(control).Set(source, pressed);
    }
}

// Leaves the source released, so it has to come before the controls step in BeginFrame for the
// press to count in that frame.
void Press(int control, InputSource source) {  // down this frame, up the next
    SetControl(control, source, true);
    SetControl(control, source, false);
}

int AxisIndex(std::string_view name) {  // -1 if none
    const auto found = std::find(AXIS_NAMES.begin(), AXIS_NAMES.end(), name);
    return found == AXIS_NAMES.end() ? -1 : static_cast<int>(found - AXIS_NAMES.begin());
}

// Turns AxisIndex's -1 into an exception, so callers can index the axis arrays with the result
// directly. The match is case-sensitive, unlike FindAxis.
int AxisNamed(std::string_view name) {
    const int axis = AxisIndex(name);
    if (axis < 0) throw std::invalid_argument("unknown input axis \"" + std::string(name) + "\"");
    return axis;
}

int ButtonIndex(std::string_view name) {  // -1 if none
    const auto found =
        std::find_if(BUTTON_NAMES.begin(), BUTTON_NAMES.end(),
                     [&](std::string_view b) { return EqualsIgnoringCase(b, name); });
    return found == BUTTON_NAMES.end() ? -1 : static_cast<int>(found - BUTTON_NAMES.begin());
}

const SwitchState& ButtonNamed(std::string_view name) {
    const int button = ButtonIndex(name);
    if (button < 0) {
        throw std::invalid_argument("unknown input button \"" + std::string(name) + "\"");
    }
    return Control(KEY_COUNT + button);
}

// The control a controller button holds besides the GUI's focus; -1 for none.
int PadButtonControl(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return JUMP;
        case SDL_CONTROLLER_BUTTON_START:
            return PAUSE;
        case SDL_CONTROLLER_BUTTON_Y:
        case SDL_CONTROLLER_BUTTON_BACK:
            return INVENTORY;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return NEXT;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return PREVIOUS;
        case SDL_CONTROLLER_BUTTON_X:
            return FLY;
        default:
            return -1;
    }
}

// The move of the GUI's focus a controller button makes while the cursor is free, if any.
std::optional<FocusMove> PadButtonFocusMove(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return FocusMove::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return FocusMove::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return FocusMove::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return FocusMove::Right;
        case SDL_CONTROLLER_BUTTON_A:
            return FocusMove::Press;
        default:
            return std::nullopt;
    }
}

// The range check comes before the index is formed: button -1 would otherwise land on "Jump",
// which sits just ahead of MOUSE_0.
const SwitchState& MouseButton(int button) {
    if (button < 0 || button >= MOUSE_BUTTON_COUNT) {
        throw std::invalid_argument("unknown mouse button " + std::to_string(button));
    }
    return Control(MOUSE_0 + button);
}

// Maps SDL's raw value to -1..1 and rescales what lies beyond the dead zone, so output starts at 0
// at its edge instead of jumping. With a dead zone of 0.2, a deflection of -0.6 gives (0.6 - 0.2)
// / 0.8 = 0.5, returned as -0.5. The clamp is for -32768, which divides to slightly below -1.
float StickValue(Sint16 value) {
    const float deflection = std::clamp(static_cast<float>(value) / 32767.0f, -1.0f, 1.0f);
    const float beyond = std::abs(deflection) - Input::STICK_DEAD_ZONE;
    if (beyond <= 0) return 0;
    return std::copysign(beyond / (1 - Input::STICK_DEAD_ZONE), deflection);
}

// SDL reports the mouse in window points; a high-density screen has more pixels than points.
Vector2 PointToPixels(Uint32 windowId, int x, int y) {
    // The scale stays 1 when the window is not found or has no size, so the position passes
    // through unchanged. A 1280-point-wide window on a 2560-pixel screen gives 2, and point 100
    // becomes pixel 200.
    Vector2 scale(1.0f);
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        int width = 0, height = 0;
        SDL_GetWindowSize(window, &width, &height);
        if (width > 0 && height > 0) {
            scale = state.screen / Vector2(static_cast<float>(width), static_cast<float>(height));
        }
    }
    return Vector2(static_cast<float>(x), static_cast<float>(y)) * scale;
}

// Sticks are stored as levels that last until the next axis event. Triggers pass through
// StickValue as well, so the 0.5 threshold is crossed at a raw travel of 0.2 + 0.5 * 0.8 = 0.6.
void HandleControllerAxis(const SDL_ControllerAxisEvent& event) {
    const float value = StickValue(event.value);
    switch (event.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            state.leftStick.x = value;
            break;
        case SDL_CONTROLLER_AXIS_LEFTY:
            state.leftStick.y = -value;
            break;  // SDL's y is down
        case SDL_CONTROLLER_AXIS_RIGHTX:
            state.rightStick.x = value;
            break;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            state.rightStick.y = -value;
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            Control(MOUSE_0).Set(InputSource::Controller, value > TRIGGER_PRESS);
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            Control(MOUSE_0 + 1).Set(InputSource::Controller, value > TRIGGER_PRESS);
            break;
        default:
            break;
    }
}

// A removed controller sends no more releases, so whatever it held would stay held. The loop
// starts at JUMP because controllers set only "Jump" and the mouse buttons, not keys; other
// sources' holds are left alone.
void ForgetController() {
    state.leftStick = state.rightStick = Vector2(0.0f);
    for (int control = JUMP; control < CONTROL_COUNT; ++control) {
        Control(control).Set(InputSource::Controller, false);
    }
}

// Queues the event for the next BeginFrame. A Down also records where it landed for the GUI test
// there; with two presses in one frame only the later position is tested.
void AddPointer(const PointerEvent& event) {
    state.pendingPointer.push_back(event);
    if (event.kind == PointerEvent::Kind::Down) {
        state.pressPosition = event.position;
        state.pressSeen = true;
    }
}

float Distance(Vector2 a, Vector2 b) { return glm::length(a - b); }

// Unlocked, fingers point at the GUI: the first one is the primary button; with two down, their
// motion is a pinch about their midpoint instead.
void HandleGuiFinger(const SDL_TouchFingerEvent& event, Vector2 at) {
    auto& fingers = state.guiFingers;
    const auto found = std::find_if(fingers.begin(), fingers.end(),
                                    [&](const auto& f) { return f.id == event.fingerId; });
    PointerEvent pointer;
    pointer.touch = true;
    pointer.position = at;
    if (event.type == SDL_FINGERDOWN) {
        // A repeated landing of a known finger is ignored, so each id has one entry at most.
        if (found != fingers.end()) return;
        fingers.push_back({event.fingerId, at});
        if (fingers.size() == 1) {
            pointer.kind = PointerEvent::Kind::Down;
            AddPointer(pointer);
        }
        return;
    }
    if (found == fingers.end()) return;
    // Worked out before the erase below, which invalidates the iterator.
    const bool primary = found == fingers.begin();
    if (event.type == SDL_FINGERMOTION) {
        // Only the first two fingers pinch. A third one's motion falls through to the Move branch,
        // which updates its stored position but sends nothing, as it is not primary.
        if (fingers.size() >= 2 && found - fingers.begin() < 2) {
            const Vector2 other = fingers[primary ? 1 : 0].at;
            const float before = Distance(found->at, other);
            const float now = Distance(at, other);
            found->at = at;
            // Below one pixel apart the ratio would blow up or divide by zero, so no event is
            // sent, though the stored position has already moved on. Fingers going from 100 to 150
            // pixels apart give a factor of 1.5.
            if (before > 1.0f && now > 1.0f) {
                pointer.kind = PointerEvent::Kind::Pinch;
                pointer.position = (at + other) * 0.5f;
                pointer.factor = now / before;
                AddPointer(pointer);
            }
            return;
        }
        pointer.kind = PointerEvent::Kind::Move;
        pointer.delta = at - found->at;
        found->at = at;
        if (primary) AddPointer(pointer);
        return;
    }
    fingers.erase(found);
    if (primary) {  // the press ends with the first finger; a second one never starts another
        pointer.kind = PointerEvent::Kind::Up;
        AddPointer(pointer);
    }
}

void HandleFinger(const SDL_TouchFingerEvent& event) {
    if (event.touchId == SDL_MOUSE_TOUCHID) return;  // the mouse pretending to be a finger
    // SDL gives finger positions as fractions of the window, so the product is in GUI pixels.
    const Vector2 at = Vector2(event.x, event.y) * state.screen;
    // Unlocked, every finger points at the GUI. Locked, one that lands on a GUI control (the
    // overlay's buttons) does too, and stays the GUI's until it lifts; the rest play.
    const bool tracked = std::any_of(state.guiFingers.begin(), state.guiFingers.end(),
                                     [&](const auto& f) { return f.id == event.fingerId; });
    bool forGui = !state.cursorLocked || tracked;
    // Only a landing is tested against the GUI's rectangles. A finger that began as a play finger
    // stays one while the cursor is locked, even when it slides over a control.
    if (!forGui && event.type == SDL_FINGERDOWN) {
        forGui = std::any_of(state.guiRects.begin(), state.guiRects.end(),
                             [&](const Rect& r) { return r.Contains(at); });
    }
    if (forGui) {
        HandleGuiFinger(event, at);
        return;
    }
    if (event.type == SDL_FINGERDOWN)
        state.touch.Down(event.fingerId, at, state.screen, state.clock);
    if (event.type == SDL_FINGERMOTION) state.touch.Move(event.fingerId, at);
    if (event.type == SDL_FINGERUP) state.touch.Up(event.fingerId, state.clock);
}

// Moves the ramped key value towards its target, snapping through 0 when the keys turn around.
float Ramp(float current, float target, float dt) {
    // With a ramp of 0.1 s and dt 0.02 the step is 0.2: 0.5 heading for 1 becomes 0.7, while 0.5
    // heading for -1 restarts at 0 and becomes -0.2. The clamp stops at the target, so there is no
    // overshoot.
    if (target * current < 0) current = 0;
    const float step = dt / Input::KEY_RAMP_SECONDS;
    return std::clamp(target, current - step, current + step);
}

// Two keys for the same direction count once, and opposite directions held together cancel to 0.
float KeyAxis(KeyCode positive, KeyCode alsoPositive, KeyCode negative, KeyCode alsoNegative) {
    const bool plus = Key(positive).Held() || Key(alsoPositive).Held();
    const bool minus = Key(negative).Held() || Key(alsoNegative).Held();
    return static_cast<float>(plus) - static_cast<float>(minus);
}

// The handlers of SDL's events, one a kind (see EVENT_HANDLERS): each also notes the device
// the player used when the event is one of a press.

void KeyChanged(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN) state.lastDevice = InputDevice::KeysAndMouse;
    if (event.key.repeat != 0) return;
    if (const auto key = KeyFromScancode(event.key.keysym.scancode)) {
        SetKey(*key, InputSource::Keyboard, event.type == SDL_KEYDOWN);
    }
}

void MouseMoved(const SDL_Event& event) {
    const Vector2 before = state.mousePosition;
    state.mousePosition = PointToPixels(event.motion.windowID, event.motion.x, event.motion.y);
    // A finger's motion already turns the view through the touch controls.
    if (event.motion.which == SDL_TOUCH_MOUSEID) return;
    state.mouseMotion +=
        Vector2(static_cast<float>(event.motion.xrel), static_cast<float>(event.motion.yrel));
    if (!state.cursorLocked) {
        PointerEvent move;
        move.position = state.mousePosition;
        move.delta = state.mousePosition - before;
        AddPointer(move);
    }
}

void MouseButtonChanged(const SDL_Event& event) {
    const SDL_MouseButtonEvent& button = event.button;
    state.mousePosition = PointToPixels(button.windowID, button.x, button.y);
    if (button.which == SDL_TOUCH_MOUSEID) return;  // fingers tap through TouchControls
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    if (down) state.lastDevice = InputDevice::KeysAndMouse;
    const int index = button.button == SDL_BUTTON_LEFT    ? 0
                      : button.button == SDL_BUTTON_RIGHT ? 1
                                                          : -1;
    if (index < 0) return;
    PointerEvent pointer;
    pointer.kind = down ? PointerEvent::Kind::Down : PointerEvent::Kind::Up;
    pointer.button = index;
    pointer.position = state.mousePosition;
    // A locked pointer stays put wherever it was, out of sight: its presses are the world's,
    // though a GUI control lie under it (a release still ends a press the GUI took before).
    if (!(down && state.cursorLocked)) AddPointer(pointer);
    Control(MOUSE_0 + index).Set(InputSource::Mouse, down);
}

void WheelTurned(const SDL_Event& event) {
    const bool flipped = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED;
    state.wheel += flipped ? -event.wheel.y : event.wheel.y;
    // SDL counts away from the user as positive; the GUI counts towards.
    const float notches = flipped ? -event.wheel.preciseY : event.wheel.preciseY;
    if (notches == 0.0f) return;
    PointerEvent wheel;
    wheel.kind = PointerEvent::Kind::Wheel;
    wheel.position = state.mousePosition;
    wheel.delta = Vector2(0.0f, -notches);
    AddPointer(wheel);
}

void ControllerAdded(const SDL_Event& event) { SDL_GameControllerOpen(event.cdevice.which); }

void ControllerRemoved(const SDL_Event& event) {
    // SDL closes whatever is still open when its controller subsystem quits.
    SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
    ForgetController();
}

void ControllerAxisMoved(const SDL_Event& event) {
    if (static_cast<float>(std::abs(event.caxis.value)) >
        Input::STICK_DEAD_ZONE * static_cast<float>(SDL_JOYSTICK_AXIS_MAX)) {
        state.lastDevice = InputDevice::Controller;
    }
    HandleControllerAxis(event.caxis);
}

void ControllerButtonChanged(const SDL_Event& event) {
    const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
    if (down) state.lastDevice = InputDevice::Controller;
    // Unlocked, the d-pad and A also move and press the GUI's focus (A still holds "Jump",
    // which nothing reads in a menu).
    if (down && !state.cursorLocked) {
        if (const auto move = PadButtonFocusMove(event.cbutton.button)) {
            state.pendingFocus.push_back(*move);
        }
    }
    if (const int control = PadButtonControl(event.cbutton.button); control >= 0) {
        Control(control).Set(InputSource::Controller, down);
    }
}

void FingerChanged(const SDL_Event& event) {
    if (event.type == SDL_FINGERDOWN && event.tfinger.touchId != SDL_MOUSE_TOUCHID) {
        state.lastDevice = InputDevice::Touch;
    }
    HandleFinger(event.tfinger);
}

// Which handler takes an event of each kind: a kind not listed is ignored.
struct EventHandler {
    Uint32 type;
    void (*handle)(const SDL_Event& event);
};
constexpr EventHandler EVENT_HANDLERS[] = {
    {SDL_KEYDOWN, KeyChanged},
    {SDL_KEYUP, KeyChanged},
    {SDL_MOUSEMOTION, MouseMoved},
    {SDL_MOUSEBUTTONDOWN, MouseButtonChanged},
    {SDL_MOUSEBUTTONUP, MouseButtonChanged},
    {SDL_MOUSEWHEEL, WheelTurned},
    {SDL_CONTROLLERDEVICEADDED, ControllerAdded},
    {SDL_CONTROLLERDEVICEREMOVED, ControllerRemoved},
    {SDL_CONTROLLERAXISMOTION, ControllerAxisMoved},
    {SDL_CONTROLLERBUTTONDOWN, ControllerButtonChanged},
    {SDL_CONTROLLERBUTTONUP, ControllerButtonChanged},
    {SDL_FINGERDOWN, FingerChanged},
    {SDL_FINGERMOTION, FingerChanged},
    {SDL_FINGERUP, FingerChanged},
};

}  // namespace

void Input::HandleEvent(const SDL_Event& event) {
    for (const EventHandler& handler : EVENT_HANDLERS) {
        if (handler.type == event.type) {
            handler.handle(event);
            return;
        }
    }
}

void Input::BeginFrame(float dt) {
    if (!std::isfinite(dt) || dt < 0) {
        throw std::invalid_argument("input frame delta must be finite and >= 0, got " +
                                    std::to_string(dt));
    }
    state.clock += dt;
    if (state.scriptedFinger > 0 && state.scriptedFinger++ > state.scriptedFingerFrames) {
        state.touch.Up(SCRIPT_FINGER, state.clock);
        state.scriptedFinger = 0;
    }
    state.framePointer.swap(state.pendingPointer);
    state.pendingPointer.clear();
    state.frameFocus.swap(state.pendingFocus);
    state.pendingFocus.clear();
    const auto overGui = [](Vector2 at) {
        return std::any_of(state.guiRects.begin(), state.guiRects.end(),
                           [&](const Rect& rect) { return rect.Contains(at); });
    };
    state.pressTakenByGui = state.pressSeen && overGui(state.pressPosition);
    state.pressSeen = false;
    // A locked pointer stays put wherever it was: its wheel is the world's.
    state.wheelTakenByGui = state.wheel != 0 && !state.cursorLocked && overGui(state.mousePosition);
    TouchFrame touch = state.touch.Step(state.screen, state.clock);
    if (!state.cursorLocked) touch = TouchFrame{};
    if (touch.jumpPressed) Control(JUMP).Set(InputSource::Touch, true);
    Control(JUMP).Set(InputSource::Touch, touch.jumpHeld);
    // A button's finger lands and lifts within one frame at worst: down, then up, as a press.
    if (touch.digPressed) Control(MOUSE_0).Set(InputSource::Touch, true);
    if (touch.placePressed) Control(MOUSE_0 + 1).Set(InputSource::Touch, true);
    Control(MOUSE_0).Set(InputSource::Touch, touch.digHeld);
    Control(MOUSE_0 + 1).Set(InputSource::Touch, touch.placeHeld);
    if (touch.tapped) Press(MOUSE_0, InputSource::Touch);
    if (touch.longPressed) Press(MOUSE_0 + 1, InputSource::Touch);
    for (SwitchState& control : state.controls) control.Step();

    const Vector2 keys(KeyAxis(KeyCode::D, KeyCode::RightArrow, KeyCode::A, KeyCode::LeftArrow),
                       KeyAxis(KeyCode::W, KeyCode::UpArrow, KeyCode::S, KeyCode::DownArrow));
    state.keySmoothed.x = Ramp(state.keySmoothed.x, keys.x, dt);
    state.keySmoothed.y = Ramp(state.keySmoothed.y, keys.y, dt);
    const Vector2 analogue = state.leftStick + touch.stick;
    for (const AxisSlot axis : {HORIZONTAL, VERTICAL}) {
        const float rest = analogue[axis] + state.scripted[axis];
        state.raw[axis] = std::clamp(keys[axis] + rest, -1.0f, 1.0f);
        state.smoothed[axis] = std::clamp(state.keySmoothed[axis] + rest, -1.0f, 1.0f);
    }

    const Vector2 mouse = state.cursorLocked
                              ? Vector2(state.mouseMotion.x, -state.mouseMotion.y) * MOUSE_SCALE
                              : Vector2(0.0f);
    const Vector2 look = mouse + state.rightStick * (STICK_LOOK_SPEED * dt) + touch.look;
    for (const AxisSlot axis : {MOUSE_X, MOUSE_Y}) {
        state.raw[axis] = state.smoothed[axis] = look[axis - MOUSE_X] + state.scripted[axis];
    }
    state.mouseMotion = Vector2(0.0f);
    state.wheelSteps = state.wheel;
    state.wheel = 0;
}

void Input::SetScreenSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("screen size must be positive, got " + std::to_string(width) +
                                    "x" + std::to_string(height));
    }
    state.screen = Vector2(static_cast<float>(width), static_cast<float>(height));
}

// The screen size survives, since it describes the window and not the player. The fresh state
// already says unlocked and visible; the two calls pass that on to SDL, which would otherwise keep
// its old cursor mode.
void Input::Reset() {
    const Vector2 screen = state.screen;
    state = State{};
    state.screen = screen;
    SetCursorLocked(false);
    SetCursorVisible(true);
}

float Input::Axis(std::string_view name) { return state.smoothed[AxisNamed(name)]; }
float Input::AxisDirect(std::string_view name) { return state.raw[AxisNamed(name)]; }

bool Input::ButtonHeld(std::string_view name) { return ButtonNamed(name).Held(); }
bool Input::ButtonWentDown(std::string_view name) { return ButtonNamed(name).Down(); }
bool Input::ButtonWentUp(std::string_view name) { return ButtonNamed(name).Up(); }

bool Input::MouseHeld(int button) { return MouseButton(button).Held(); }
bool Input::MouseWentDown(int button) { return MouseButton(button).Down(); }
bool Input::MouseWentUp(int button) { return MouseButton(button).Up(); }

bool Input::KeyHeld(KeyCode key) { return Key(key).Held(); }
bool Input::KeyWentDown(KeyCode key) { return Key(key).Down(); }
bool Input::KeyWentUp(KeyCode key) { return Key(key).Up(); }

Vector2 Input::MousePosition() { return state.mousePosition; }

int Input::WheelSteps() { return state.wheelSteps; }

// Both lists are the live ones, so a held reference shows new contents after the next BeginFrame.
const std::vector<PointerEvent>& Input::PointerEvents() { return state.framePointer; }
const std::vector<FocusMove>& Input::FocusMoves() { return state.frameFocus; }

void Input::SetGuiControlRects(std::vector<Rect> rects) { state.guiRects = std::move(rects); }

bool Input::WheelTakenByGui() { return state.wheelTakenByGui; }

// The flag alone is not enough: a GUI finger or a scripted pointer event can set it without any
// mouse button control going down.
bool Input::PressTakenByGui() {
    return state.pressTakenByGui && (MouseWentDown(0) || MouseWentDown(1));
}

Rect Input::TouchJumpArea() { return TouchControls::JumpArea(state.screen); }

Rect Input::TouchDigArea() { return TouchControls::DigArea(state.screen); }

Rect Input::TouchPlaceArea() { return TouchControls::PlaceArea(state.screen); }

InputDevice Input::LastDevice() { return state.lastDevice; }

// The outputs count only when this returns true; with the cursor unlocked they are not touched.
bool Input::TouchStick(Vector2& centre, Vector2& finger) {
    return state.cursorLocked && state.touch.StickFinger(centre, finger);
}

bool Input::TouchLongPress(Vector2& finger, float& progress) {
    return state.cursorLocked && state.touch.PressingFinger(state.clock, finger, progress);
}

// The radius is a fraction of the screen's height, so it is the same for any width.
float Input::TouchStickRadius() { return TouchControls::STICK_RADIUS * state.screen.y; }

// The state is recorded even when SDL's video is not running; only the call into SDL is skipped
// then. Locking again while locked keeps the motion gathered so far.
void Input::SetCursorLocked(bool locked) {
    // Motion from before the lock is pointing, not looking.
    if (locked != state.cursorLocked) state.mouseMotion = Vector2(0.0f);
    state.cursorLocked = locked;
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
}

bool Input::CursorLocked() { return state.cursorLocked; }

void Input::SetCursorVisible(bool visible) {
    state.cursorVisible = visible;
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

bool Input::CursorVisible() { return state.cursorVisible; }

int Input::FindControl(std::string_view name) {
    if (const auto key = KeyFromName(name)) return static_cast<int>(*key);
    if (const int button = ButtonIndex(name); button >= 0) return KEY_COUNT + button;
    for (int button = 0; button < MOUSE_BUTTON_COUNT; ++button) {
        if (EqualsIgnoringCase(name, "mouse" + std::to_string(button))) return MOUSE_0 + button;
    }
    return -1;
}

int Input::FindAxis(std::string_view name) {
    const auto found =
        std::find_if(AXIS_NAMES.begin(), AXIS_NAMES.end(),
                     [&](std::string_view axis) { return EqualsIgnoringCase(axis, name); });
    return found == AXIS_NAMES.end() ? -1 : static_cast<int>(found - AXIS_NAMES.begin());
}

// Expects an index from FindControl, not its -1, as it is used to index the list directly. The
// hold lasts until the script sets it to false.
void Input::SetScriptedControl(int control, bool held) {
    SetControl(control, InputSource::Script, held);
}

// Expects an index from FindAxis, not -1. BeginFrame adds the value every frame without clearing
// it, so a look axis keeps turning until it is set back to 0.
void Input::SetScriptedAxis(int axis, float value) { state.scripted[axis] = value; }

void Input::SetScriptedMousePosition(Vector2 position) { state.mousePosition = position; }

void Input::SetScriptedFinger(Vector2 position, int frames) {
    state.scriptedFingerFrames = std::max(frames, 1);
    if (state.scriptedFinger > 0) state.touch.Up(SCRIPT_FINGER, state.clock);
    state.touch.Down(SCRIPT_FINGER, position, state.screen, state.clock);
    state.scriptedFinger = 1;
    state.lastDevice = InputDevice::Touch;
}

void Input::AddScriptedFocusMove(FocusMove move) {
    state.pendingFocus.push_back(move);
    state.lastDevice = InputDevice::Controller;
}

void Input::AddScriptedPointerEvent(const PointerEvent& event) {
    state.mousePosition = event.position;
    if (event.kind == PointerEvent::Kind::Down) {
        state.lastDevice = event.touch ? InputDevice::Touch : InputDevice::KeysAndMouse;
    }
    // A scripted notch turns the wheel as a real one does, for the world's steps too.
    if (event.kind == PointerEvent::Kind::Wheel) state.wheel -= static_cast<int>(event.delta.y);
    AddPointer(event);
}

}  // namespace engine

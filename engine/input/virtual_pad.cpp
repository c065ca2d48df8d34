/*
 * Creates a software controller in SDL and feeds it values, so that input arrives through SDL's
 * own controller handling. The constructor starts the subsystem, attaches the device and opens it,
 * and the destructor undoes these steps in reverse. Scripts turn a name into an SDL number with
 * AxisNamed or ButtonNamed and pass that to SetAxis or SetButton.
 */
#include "engine/input/virtual_pad.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

VirtualPad::VirtualPad() {
    // A headless run's offscreen window never has the focus, and SDL drops a pad's motion
    // without it.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // SDL counts these starts, so each needs one matching SDL_QuitSubSystem, here or in the
    // destructor.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        throw std::runtime_error(std::string("virtual pad: no game controller support: ") +
                                 SDL_GetError());
    }
    deviceIndex = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                            SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    if (deviceIndex >= 0) joystick = SDL_JoystickOpen(deviceIndex);
    if (joystick == nullptr) {
        // Copied before the cleanup, whose SDL calls could replace the message. The cleanup is
        // done by hand because a constructor that throws never reaches its destructor.
        const std::string why = SDL_GetError();
        if (deviceIndex >= 0) SDL_JoystickDetachVirtual(deviceIndex);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        throw std::runtime_error("virtual pad: SDL refused it: " + why);
    }
}

VirtualPad::~VirtualPad() {
    SDL_JoystickClose(static_cast<SDL_Joystick*>(joystick));
    SDL_JoystickDetachVirtual(deviceIndex);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void VirtualPad::SetAxis(int axis, float value) {
    const bool trigger =
        axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    // A trigger rests at 0, so a negative value becomes 0 there, while a stick keeps it down to
    // -1.
    const float clamped = std::clamp(value, trigger ? 0.0f : -1.0f, 1.0f);
    // 0.5 becomes 16384 and -1 becomes -32767, so both directions have the same reach.
    SDL_JoystickSetVirtualAxis(static_cast<SDL_Joystick*>(joystick), axis,
                               static_cast<Sint16>(std::lround(clamped * 32767.0f)));
}

void VirtualPad::SetButton(int button, bool down) {
    SDL_JoystickSetVirtualButton(static_cast<SDL_Joystick*>(joystick), button, down ? 1 : 0);
}

// Matches exact lower-case names; name must not be null. Check for -1 before calling SetAxis,
// which hands the number to SDL unchecked.
int VirtualPad::AxisNamed(const char* name) {
    const std::string_view n = name;
    if (n == "leftx") return SDL_CONTROLLER_AXIS_LEFTX;
    if (n == "lefty") return SDL_CONTROLLER_AXIS_LEFTY;
    if (n == "rightx") return SDL_CONTROLLER_AXIS_RIGHTX;
    if (n == "righty") return SDL_CONTROLLER_AXIS_RIGHTY;
    if (n == "lefttrigger") return SDL_CONTROLLER_AXIS_TRIGGERLEFT;
    if (n == "righttrigger") return SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    return -1;
}

int VirtualPad::ButtonNamed(const char* name) {
    const std::string_view n = name;
    if (n == "a") return SDL_CONTROLLER_BUTTON_A;
    if (n == "b") return SDL_CONTROLLER_BUTTON_B;
    if (n == "x") return SDL_CONTROLLER_BUTTON_X;
    if (n == "y") return SDL_CONTROLLER_BUTTON_Y;
    if (n == "back") return SDL_CONTROLLER_BUTTON_BACK;
    if (n == "start") return SDL_CONTROLLER_BUTTON_START;
    if (n == "leftshoulder") return SDL_CONTROLLER_BUTTON_LEFTSHOULDER;
    if (n == "rightshoulder") return SDL_CONTROLLER_BUTTON_RIGHTSHOULDER;
    if (n == "dpup") return SDL_CONTROLLER_BUTTON_DPAD_UP;
    if (n == "dpdown") return SDL_CONTROLLER_BUTTON_DPAD_DOWN;
    if (n == "dpleft") return SDL_CONTROLLER_BUTTON_DPAD_LEFT;
    if (n == "dpright") return SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
    return -1;
}

}  // namespace engine

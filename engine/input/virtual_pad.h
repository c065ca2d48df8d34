#pragma once
// VirtualPad: a game controller that exists only in software, attached to SDL as a virtual
// joystick. SDL announces it like a plugged-in pad and reports its sticks, triggers and buttons
// through its own events, so scripted runs drive the controller path end to end.

namespace engine {

class VirtualPad {
public:
    VirtualPad();   // throws std::runtime_error naming what SDL refused
    ~VirtualPad();  // detaches it; SDL reports the pad removed
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    // An SDL_GameControllerAxis: sticks -1 ... 1 (y down, as SDL has it), triggers 0 ... 1.
    void SetAxis(int axis, float value);
    void SetButton(int button, bool down);  // an SDL_GameControllerButton

    // The script's names: "leftx", "lefty", "rightx", "righty", "lefttrigger",
    // "righttrigger"; -1 if none. Buttons: "a", "b", "x", "y", "back", "start",
    // "leftshoulder", "rightshoulder", "dpup", "dpdown", "dpleft", "dpright"; -1 if none.
    static int AxisNamed(const char* name);
    static int ButtonNamed(const char* name);

private:
    int deviceIndex = -1;
    void* joystick = nullptr;  // SDL_Joystick
};

}  // namespace engine

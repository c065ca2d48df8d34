#pragma once
// One key or button as the game sees it in a frame: held, went down, went up. Several sources
// (keyboard, mouse, controller, touch, script) may hold it; it is held while any one does. Every
// change between two frames is kept and handed out one edge per frame, so a tap that starts and
// ends between two frames still reads as down on one frame and up on the next.

namespace engine {

enum class InputSource { Keyboard, Mouse, Controller, Touch, Script };

class SwitchState {
public:
    void Set(InputSource source, bool pressed);  // the source now presses it, or lets it go
    void Step();                                 // a new frame: takes the oldest pending change

    bool Held() const { return held; }
    bool Down() const { return down; }  // went down this frame
    bool Up() const { return up; }      // went up this frame

private:
    unsigned sources = 0;  // one bit per InputSource that presses it now
    int pending = 0;       // changes not yet handed out; they alternate, so a count suffices
    bool held = false, down = false, up = false;
};

inline void SwitchState::Set(InputSource source, bool pressed) {
    const bool was = sources != 0;
    const unsigned bit = 1u << static_cast<unsigned>(source);
    sources = pressed ? sources | bit : sources & ~bit;
    if ((sources != 0) == was) return;
    // Mashing faster than frames drops whole down-up pairs, never the latest state.
    ++pending;
    if (pending > 2) pending -= 2;
}

inline void SwitchState::Step() {
    down = up = false;
    if (pending == 0) return;
    --pending;
    held = !held;
    down = held;
    up = !held;
}

}  // namespace engine

#pragma once
// WebPage: what the game tells the page around its canvas in the browser: how far the start has
// come (the page's bar), which screen is up (window.voxisle.state), a failure shown instead of
// the game, and whether the browser let go of the pointer the game had locked.

#include <string>

namespace voxisle {

class WebPage {
public:
    static void Progress(const std::string& step, float fraction);  // the start's bar, 0 .. 1
    // "menu", "generator", "game": the first one takes the bar away and sets voxisle.ready.
    static void SetState(const std::string& state);
    static void Fail(const std::string& message);   // shown over the canvas; voxisle.state "error"
    static void Ended(const std::string& message);  // the game is over (Quit); "ended"
    // The pointer lock went away since the last call while `wanted` (the game still holds the
    // cursor): the browser released it, on Escape or on leaving the tab.
    static bool PointerLockLost(bool wanted);
    // From now on, mouse motion while the game asks for the pointer lock and the browser has not
    // given it yet (it does at the next click) is dropped: it is pointing, not looking.
    static void HoldLookUntilLocked();
};

}  // namespace voxisle

/*
 * Hands progress, state and end messages to the page's JavaScript object, and compares the
 * browser's own pointer lock status with what the game asked for, since the two can differ.
 */
#include "app/web/web_page.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

namespace voxisle {

namespace {

// The page's shell (app/web/shell.html) defines Module.voxislePage.
EM_JS(void, PageProgress, (const char* step, float fraction),
      { Module.voxislePage.progress(UTF8ToString(step), fraction); });
EM_JS(void, PageState, (const char* state), { Module.voxislePage.state(UTF8ToString(state)); });
EM_JS(void, PageFail, (const char* message), { Module.voxislePage.fail(UTF8ToString(message)); });
EM_JS(void, PageEnded, (const char* message), { Module.voxislePage.ended(UTF8ToString(message)); });

// The lock status at the last PointerLockLost call.
bool lockHeld = false;

bool LockHeld() {
    EmscriptenPointerlockChangeEvent status{};
    return emscripten_get_pointerlock_status(&status) == EMSCRIPTEN_RESULT_SUCCESS &&
           status.isActive != 0;
}

int DropLookBeforeLock(void*, SDL_Event* event) {
    // SDL drops an event when its filter returns 0; motion synthesized from touch needs no lock,
    // so it passes.
    const bool look = event->type == SDL_MOUSEMOTION && event->motion.which != SDL_TOUCH_MOUSEID;
    return look && SDL_GetRelativeMouseMode() == SDL_TRUE && !LockHeld() ? 0 : 1;
}

}  // namespace

void WebPage::Progress(const std::string& step, float fraction) {
    PageProgress(step.c_str(), fraction);
}

void WebPage::SetState(const std::string& state) { PageState(state.c_str()); }

void WebPage::Fail(const std::string& message) { PageFail(message.c_str()); }

void WebPage::Ended(const std::string& message) { PageEnded(message.c_str()); }

bool WebPage::PointerLockLost(bool wanted) {
    const bool held = LockHeld();
    // Held, then not held while wanted gives true once; the next call gives false, as lockHeld is
    // updated even when the loss was not wanted.
    const bool lost = lockHeld && !held && wanted;
    lockHeld = held;
    return lost;
}

// SDL keeps a single event filter, so this replaces one set earlier.
void WebPage::HoldLookUntilLocked() { SDL_SetEventFilter(DropLookBeforeLock, nullptr); }

}  // namespace voxisle

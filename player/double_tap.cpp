/*
 * Holds one press pending; a press after the window replaces it as first.
 */
#include "player/double_tap.h"

namespace voxisle {

bool DoubleTap::Press(float now) {
    if (pending && now - first <= WINDOW_SECONDS) {
        pending = false;
        return true;
    }
    first = now;
    pending = true;
    return false;
}

}  // namespace voxisle

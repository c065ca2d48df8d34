/*
 * Decides afresh on each call, asking the GUI hook only when neither pause nor cursor objects.
 */
#include "player/world_input_gate.h"

#include "engine/core/time.h"
#include "engine/input/input.h"

namespace voxisle {

bool WorldInputGate::IsOpen() {
    if (engine::Time::Paused()) return false;
    if (!engine::Input::CursorLocked()) return false;
    // Calling an empty std::function throws, hence the test first.
    return !(guiTookPress && guiTookPress());
}

}  // namespace voxisle

#include "player/world_input_gate.h"

#include "engine/core/time.h"
#include "engine/input/input.h"

namespace voxisle {

bool WorldInputGate::IsOpen() {
    if (engine::Time::Scale() <= PAUSED_TIME_SCALE_LIMIT) return false;
    if (!engine::Input::CursorLocked()) return false;
    return !(guiTookPress && guiTookPress());
}

}  // namespace voxisle

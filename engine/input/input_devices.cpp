/*
 * Ties SDL's reference-counted game controller subsystem to one object's lifetime; when the start
 * fails, the constructor throws and the destructor never runs.
 */
#include "engine/input/input_devices.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace engine {

InputDevices::InputDevices() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        throw std::runtime_error(std::string("input: no game controller support: ") +
                                 SDL_GetError());
    }
}

InputDevices::~InputDevices() { SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER); }

}  // namespace engine

#pragma once
// InputDevices: while it lives, SDL's game controller subsystem runs, so controllers plugged in
// before or after it starts announce themselves and Input::HandleEvent opens them. The app keeps
// one next to its window; headless runs and tests need none.

namespace engine {

class InputDevices {
public:
    InputDevices();   // throws std::runtime_error naming what SDL refused
    ~InputDevices();  // closes every controller
    InputDevices(const InputDevices&) = delete;
    InputDevices& operator=(const InputDevices&) = delete;
};

}  // namespace engine

#pragma once
// DoubleTap: tells a second press that follows the first within a short time; the press after
// a double tap starts over, so three quick presses make one double tap, four make two.

namespace voxisle {

class DoubleTap {
public:
    static constexpr float WINDOW_SECONDS = 0.3f;  // from one press to the next at the most

    // A press at `now` (seconds); true when it completes a double tap.
    bool Press(float now);

private:
    float first = 0;
    bool pending = false;  // a first press waits for its second
};

}  // namespace voxisle

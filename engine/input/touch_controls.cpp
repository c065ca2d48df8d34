/*
 * Gives each finger a role where it lands and turns all of them into one set of controls per
 * frame. A finger keeps its role until Up erases it, however far it wanders. Between frames, drags
 * add up in lookDrag while taps and presses latch in flags; Step copies these out and clears them,
 * so it belongs once in each frame. Down, Up, PressingFinger and Step must be given times from the
 * same clock, in seconds.
 */
#include "engine/input/touch_controls.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace engine {

// On a 2000 by 1000 screen the side is 200 and the margin 50, so the square starts at (1750, 750).
Rect TouchControls::JumpArea(Vector2 screen) {
    const float side = 0.2f * screen.y;
    const float margin = 0.05f * screen.y;
    return Rect{screen.x - side - margin, screen.y - side - margin, side, side};
}

Rect TouchControls::DigArea(Vector2 screen) {
    Rect area = JumpArea(screen);
    area.x -= area.width + 0.05f * screen.y;
    return area;
}

Rect TouchControls::PlaceArea(Vector2 screen) {
    Rect area = JumpArea(screen);
    area.y -= area.height + 0.05f * screen.y;
    return area;
}

// Buttons are tested before the halves: on a 500 by 1000 screen the dig area starts at x = 0,
// where the finger would otherwise become the stick.
void TouchControls::Down(std::int64_t id, Vector2 at, Vector2 screen, double now) {
    Role role = Role::Look;
    if (JumpArea(screen).Contains(at)) {
        role = Role::Jump;
        jumpPressed = true;
    } else if (DigArea(screen).Contains(at)) {
        role = Role::Dig;
        digPressed = true;
    } else if (PlaceArea(screen).Contains(at)) {
        role = Role::Place;
        placePressed = true;
    } else if (at.x < 0.5f * screen.x) {
        // A second finger on the stick's half has nothing to steer.
        const bool stickTaken = std::any_of(fingers.begin(), fingers.end(),
                                            [](const Finger& f) { return f.role == Role::Stick; });
        // The finger is not stored, so its later Move and Up match nothing.
        if (stickTaken) return;
        role = Role::Stick;
    }
    fingers.push_back(Finger{id, role, at, at, now, REST_RADIUS * screen.y});
}

void TouchControls::Move(std::int64_t id, Vector2 at) {
    for (Finger& finger : fingers) {
        if (finger.id != id) continue;
        // Needs the old position, so it comes before the update below.
        if (finger.role == Role::Look) lookDrag += at - finger.at;
        finger.at = at;
        // Never reset: a finger that drags away and comes back is still no tap.
        if (glm::distance(at, finger.start) > finger.restRadius) finger.moved = true;
    }
}

void TouchControls::Up(std::int64_t id, double now) {
    const auto finger =
        std::find_if(fingers.begin(), fingers.end(), [id](const Finger& f) { return f.id == id; });
    if (finger == fingers.end()) return;
    if (finger->role == Role::Look && !finger->moved && !finger->longPressed &&
        now - finger->downAt <= TAP_SECONDS) {
        tapped = true;
    }
    fingers.erase(finger);
}

bool TouchControls::StickFinger(Vector2& start, Vector2& at) const {
    for (const Finger& finger : fingers) {
        if (finger.role != Role::Stick) continue;
        start = finger.start;
        at = finger.at;
        return true;
    }
    return false;
}

bool TouchControls::PressingFinger(double now, Vector2& at, float& progress) const {
    for (const Finger& finger : fingers) {
        const double held = now - finger.downAt;
        if (finger.role != Role::Look || finger.moved || finger.longPressed || held < TAP_SECONDS)
            continue;
        at = finger.at;
        // Held for 0.375 seconds gives (0.375 - 0.25) / 0.25 = 0.5. The cap covers a finger past
        // its time that Step has not marked yet.
        progress = static_cast<float>(
            std::min(1.0, (held - TAP_SECONDS) / (LONG_PRESS_SECONDS - TAP_SECONDS)));
        return true;
    }
    return false;
}

TouchFrame TouchControls::Step(Vector2 screen, double now) {
    TouchFrame frame;
    for (Finger& finger : fingers) {
        switch (finger.role) {
            case Role::Stick: {
                const Vector2 offset = (finger.at - finger.start) / (STICK_RADIUS * screen.y);
                const float length = glm::length(offset);
                // With a height of 1000 the radius is 120 pixels: a 60-pixel drag gives 0.5, and a
                // 240-pixel one is cut to length 1 in the same direction.
                frame.stick = length > 1 ? offset / length : offset;
                frame.stick.y = -frame.stick.y;  // screen y grows downwards
                break;
            }
            case Role::Look:
                if (!finger.moved && !finger.longPressed &&
                    now - finger.downAt >= LONG_PRESS_SECONDS) {
                    // Reports the press on a single frame and keeps the later lift from counting
                    // as a tap.
                    finger.longPressed = true;
                    frame.longPressed = true;
                }
                break;
            case Role::Jump:
                frame.jumpHeld = true;
                break;
            case Role::Dig:
                frame.digHeld = true;
                break;
            case Role::Place:
                frame.placeHeld = true;
                break;
        }
    }
    frame.look = Vector2(lookDrag.x, -lookDrag.y) * (LOOK_PER_HEIGHT / screen.y);
    frame.tapped = tapped;
    frame.jumpPressed = jumpPressed;
    frame.digPressed = digPressed;
    frame.placePressed = placePressed;
    lookDrag = Vector2(0.0f);
    tapped = jumpPressed = digPressed = placePressed = false;
    return frame;
}

}  // namespace engine

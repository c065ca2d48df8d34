#pragma once
// The on-screen controls of a touch screen, in GUI pixels. A finger that lands on the left half
// is a movement stick centred where it landed; one on the right half turns the view as it drags,
// clicks mouse button 0 with a short tap and mouse button 1 with a long press; one that lands in
// the jump area (lower right corner) holds "Jump", one on the dig button beside it holds mouse
// button 0 and one on the place button above it mouse button 1.

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// What the fingers did since the previous frame.
struct TouchFrame {
    Vector2 stick{0.0f};  // the movement stick, y up, length at most 1
    Vector2 look{0.0f};   // the look fingers' drag in axis units, y up
    bool jumpHeld = false;
    bool jumpPressed = false;  // a finger landed on the jump area, even if it has lifted again
    bool tapped = false;       // mouse button 0
    bool longPressed = false;  // mouse button 1
    bool digHeld = false, digPressed = false;      // mouse button 0, from its button
    bool placeHeld = false, placePressed = false;  // mouse button 1, from its button
};

class TouchControls {
public:
    // Lengths are fractions of the screen height, so the controls feel the same on every screen.
    static constexpr float STICK_RADIUS = 0.12f;     // a drag this long deflects the stick fully
    static constexpr float LOOK_PER_HEIGHT = 36.0f;  // axis units for a drag of the full height
    static constexpr float REST_RADIUS = 0.02f;      // a finger that stays this close rests
    static constexpr double TAP_SECONDS = 0.25;      // a resting finger lifted sooner taps
    static constexpr double LONG_PRESS_SECONDS = 0.5;

    static Rect JumpArea(Vector2 screen);   // a square in the lower right corner
    static Rect DigArea(Vector2 screen);    // the same size, left of the jump area
    static Rect PlaceArea(Vector2 screen);  // the same size, above the jump area

    void Down(std::int64_t id, Vector2 at, Vector2 screen, double now);
    void Move(std::int64_t id, Vector2 at);
    void Up(std::int64_t id, double now);
    TouchFrame Step(Vector2 screen, double now);  // this frame's controls; starts a new frame
    // The stick's finger: where it landed and where it is now; false while there is none.
    bool StickFinger(Vector2& start, Vector2& at) const;
    // A look finger resting past a tap's time on its way to a long press: where it is and how
    // far along (0 at TAP_SECONDS, 1 at LONG_PRESS_SECONDS); false while there is none.
    bool PressingFinger(double now, Vector2& at, float& progress) const;

private:
    enum class Role { Stick, Look, Jump, Dig, Place };
    struct Finger {
        std::int64_t id;
        Role role;
        Vector2 start, at;
        double downAt;
        float restRadius;          // pixels
        bool moved = false;        // left its rest radius: a drag, neither tap nor long press
        bool longPressed = false;  // its long press has been reported
    };

    std::vector<Finger> fingers;
    Vector2 lookDrag{0.0f};  // pixels since the previous frame
    bool tapped = false, jumpPressed = false, digPressed = false, placePressed = false;
};

}  // namespace engine

#pragma once
// HotbarGUI: the hotbar along the bottom edge while playing: nine slots, each showing its kind,
// the selected one framed bright, each numbered by its digit key. A press or a finger on a slot
// selects it. Where the touch squares are shown the bar sits above them.

#include <array>
#include <span>

#include "engine/core/math.h"

namespace voxisle {

class PlayerHotbar;

class HotbarGUI {
public:
    static constexpr float SLOT = 56;  // a slot's side at GUI scale 1, where the width allows
    static constexpr float TOUCH_SLOT = 0.09f;  // at most, of the height, with touch squares

    // A slot's side where the width allows: SLOT at the GUI scale, and beside the touch squares
    // no more than TOUCH_SLOT of the height, so that the bar passes between them.
    static float WantedSide(float scale, float screenHeight, bool touch);
    // The nine slots' rectangles, left to right: centred along the bottom of `room` (the
    // screen, or its part left of the touch buttons) a margin from its edges, `side` wide or
    // as wide as fits, and lifted above every rectangle of `avoid` they overlap.
    static std::array<engine::Rect, 9> Slots(engine::Rect room, float side, float margin,
                                             std::span<const engine::Rect> avoid);
    // `rect` moved straight up until it overlaps none of `avoid`, a margin clear of them.
    static engine::Rect Lift(engine::Rect rect, std::span<const engine::Rect> avoid, float margin);
    static bool Overlap(engine::Rect a, engine::Rect b);
    // Draws the bar of `hotbar` at `slots`; a slot pressed in this event is selected, unless
    // the press lies in `covered` (a window drawn over the bar, the inventory's).
    static void Draw(PlayerHotbar& hotbar, const std::array<engine::Rect, 9>& slots,
                     engine::Rect covered = {});
};

}  // namespace voxisle

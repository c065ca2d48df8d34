#pragma once
// HandGUI: the kind in hand, drawn large at the lower right of the view and partly past its
// edge, as a thing held; at each place or remove it swings down and in for a moment.

#include <optional>
#include <span>

#include "engine/core/math.h"

namespace voxisle {

class Block;

class HandGUI {
public:
    static constexpr float SWING_SECONDS = 0.25f;
    static constexpr float SIDE = 150;  // the picture's side at GUI scale 1

    static float Swing(float age);  // 0, up to 1 and back `age` seconds after an edit; else 0
    // Where the picture goes: at the lower right, lifted above any rectangle of `avoid` (the
    // touch squares and buttons, the hotbar), moved down and in by `swing`; none when lifted
    // out of the lower half (a phone's lower right holds the touch squares).
    static std::optional<engine::Rect> Place(engine::Vector2 screen, float scale, float swing,
                                             std::span<const engine::Rect> avoid);
    // Draws `kind`; a change of `edits` (the Builder's count) since the last call starts a
    // swing at `now` (seconds).
    void Draw(Block* kind, int edits, float now, std::span<const engine::Rect> avoid);

private:
    int seenEdits = -1;
    float swingStart = -SWING_SECONDS;
};

}  // namespace voxisle

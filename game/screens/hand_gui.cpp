/*
 * Draws the held kind as a picture: Draw notes a changed edit count, turns the time since into a
 * swing and passes that to Place, which may give no rectangle at all.
 */
#include "game/screens/hand_gui.h"

#include <algorithm>
#include <cmath>

#include "engine/gui/gui.h"
#include "game/screens/block_pictures.h"
#include "game/screens/hotbar_gui.h"
#include "world/block.h"

namespace voxisle {

float HandGUI::Swing(float age) {
    // The negated test turns NaN away too; at an age of 0.125 s the sine reaches its peak of 1.
    if (!(age > 0) || age >= SWING_SECONDS) return 0;
    return std::sin(3.14159265f * age / SWING_SECONDS);
}

std::optional<engine::Rect> HandGUI::Place(engine::Vector2 screen, float scale, float swing,
                                           std::span<const engine::Rect> avoid) {
    const float side = std::round(std::min(SIDE * scale, 0.3f * screen.y));
    engine::Rect rect{screen.x - side * 0.9f, screen.y - side * 0.75f, side, side};
    rect = HotbarGUI::Lift(rect, avoid, std::round(8 * scale));
    if (rect.y < 0.5f * screen.y) return std::nullopt;
    rect.x -= 0.3f * side * swing;
    rect.y += 0.2f * side * swing;
    return rect;
}

void HandGUI::Draw(Block* kind, int edits, float now, std::span<const engine::Rect> avoid) {
    using engine::Gui;
    // seenEdits starts at -1, so the first call only records the count and starts no swing.
    if (seenEdits >= 0 && edits != seenEdits) swingStart = now;
    seenEdits = edits;
    if (kind == nullptr) return;
    BlockPictures::Provide(*kind);
    const auto rect = Place(Gui::ScreenSize(), Gui::Scale(), Swing(now - swingStart), avoid);
    if (rect) kind->DrawPicture(*rect);
}

}  // namespace voxisle

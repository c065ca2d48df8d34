/*
 * Lays out the nine slots as plain rectangles, then paints them and takes presses on them. The
 * caller asks WantedSide for a size, gives it to Slots, and passes the result to Draw, so what is
 * drawn and what is pressed use the same rectangles. Lift is shared with the hand's picture, which
 * must clear the same obstacles. Draw keeps no state: the selection lives in the PlayerHotbar.
 */
#include "game/screens/hotbar_gui.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/gui/event_exts.h"
#include "engine/gui/gui.h"
#include "engine/gui/rect_utils.h"
#include "game/screens/block_pictures.h"
#include "player/player_hotbar.h"
#include "world/block.h"

namespace voxisle {

// The comparisons are strict, so rectangles that merely share an edge do not overlap; Lift relies
// on this when the margin is 0.
bool HotbarGUI::Overlap(engine::Rect a, engine::Rect b) {
    return a.XMin() < b.XMax() && b.XMin() < a.XMax() && a.YMin() < b.YMax() && b.YMin() < a.YMax();
}

// With a margin of 0 or more each lift only moves the rectangle up, so one already cleared is not
// hit again: as many rounds as there are rectangles are enough, in whatever order they come. The x
// position stays, and nothing stops the result from leaving the top of the screen.
engine::Rect HotbarGUI::Lift(engine::Rect rect, std::span<const engine::Rect> avoid, float margin) {
    // Each lift clears one rectangle; rectangles stacked above it are met on the next rounds.
    for (std::size_t round = 0; round <= avoid.size(); ++round) {
        const auto hit = std::find_if(avoid.begin(), avoid.end(),
                                      [&](engine::Rect r) { return Overlap(rect, r); });
        if (hit == avoid.end()) break;
        rect.y = hit->YMin() - margin - rect.height;
    }
    return rect;
}

float HotbarGUI::WantedSide(float scale, float screenHeight, bool touch) {
    return touch ? std::min(SLOT * scale, TOUCH_SLOT * screenHeight) : SLOT * scale;
}

std::array<engine::Rect, 9> HotbarGUI::Slots(engine::Rect room, float wanted, float margin,
                                             std::span<const engine::Rect> avoid) {
    const float gap = std::round(margin * 0.5f);
    // Nine slots and eight gaps between two margins: a room 400 wide with margin 8 has gaps of 4
    // and fits 352 / 9 = 39.1, so a wanted 56 becomes 39. The floor of 1 keeps the side positive
    // in a room too narrow for the gaps.
    const float fit = (room.width - 2 * margin - 8 * gap) / 9;
    const float side = std::floor(std::max(1.0f, std::min(wanted, fit)));
    const float width = 9 * side + 8 * gap;
    engine::Rect bar{std::round(room.x + (room.width - width) * 0.5f), room.YMax() - margin - side,
                     width, side};
    bar = Lift(bar, avoid, margin);
    std::array<engine::Rect, 9> slots;
    for (int i = 0; i < 9; ++i) {
        slots[static_cast<std::size_t>(i)] = {bar.x + static_cast<float>(i) * (side + gap), bar.y,
                                              side, side};
    }
    return slots;
}

void HotbarGUI::Draw(PlayerHotbar& hotbar, const std::array<engine::Rect, 9>& slots,
                     engine::Rect covered) {
    using engine::Gui;
    const Hotbar& bar = hotbar.Get();
    engine::GuiLook digit = Gui::Theme().caption;
    digit.fontSize = std::round(12 * Gui::Scale());
    digit.padX = digit.padY = std::round(2 * Gui::Scale());
    digit.minHeight = digit.minWidth = 0;
    for (int i = 0; i < Hotbar::SLOTS; ++i) {
        const engine::Rect slot = slots[static_cast<std::size_t>(i)];
        const bool selected = i == bar.SelectedSlot();
        Gui::DrawFrame(slot, {0.05f, 0.07f, 0.1f, selected ? 0.75f : 0.5f},
                       selected ? engine::Color{1, 1, 1, 1} : engine::Color{1, 1, 1, 0.25f});
        if (selected) {
            // A second rim inside the first: the selection reads at a glance over any ground.
            const int rim = -static_cast<int>(std::round(4 * Gui::Scale()));
            const engine::Rect inner = engine::RectUtils::ResizeAroundCenter(slot, rim, rim);
            Gui::DrawFrame(inner, {0, 0, 0, 0}, {1, 1, 1, 0.9f});
        }
        const int inset = -static_cast<int>(std::round(slot.width * 0.3f));
        if (Block* kind = bar.Slot(i)) {
            // This comes before DrawPicture, so that a kind which wants a picture and has no icon
            // gets one first.
            BlockPictures::Provide(*kind);
            kind->DrawPicture(engine::RectUtils::ResizeAroundCenter(slot, inset, inset));
        }
        Gui::Caption({slot.x, slot.y, slot.width * 0.4f, slot.height * 0.4f}, std::to_string(i + 1),
                     &digit);
        Gui::MarkSolid(slot);
        engine::GuiEvent& event = Gui::MutableEvent();
        if (engine::EventExts::IsMouseDown(event) && slot.Contains(event.position) &&
            !covered.Contains(event.position)) {
            event.Take();
            // The bar is read through a const reference, so the selection is made on a copy and
            // handed back whole through Set.
            Hotbar next = bar;
            next.Select(i);
            hotbar.Set(next);
        }
    }
}

}  // namespace voxisle

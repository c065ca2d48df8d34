/*
 * Draws the GUI's controls and turns pointer and controller events into clicks, tab choices and
 * slider values. A control tests the pass's shared event against its rectangle, takes the event if
 * it uses it so that later controls let it pass, and then paints. The captured id in the shared
 * state carries a press over to the drags and the release of later passes, which works only while
 * controls are called in the same order in each pass. The region versions measure, reserve a
 * rectangle and hand over to the rectangle versions. Clips move the event's position together with
 * the drawing origin, so each open needs its close.
 */
#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/gui/gui.h"
#include "engine/gui/gui_sounds.h"
#include "engine/gui/gui_state.h"

// The controls: at a rectangle, and in the open row or column of a region.
//
// Sections, in order:
//   Controls at a rectangle   captions, panels, buttons, tabs, sliders, pictures, lines
//   Dialogs                   the framed window and its client area
//   Clips                     contents placed from a rectangle's corner and clipped to it
//   Controls in regions       the same controls, measured and given the next rectangle

namespace engine {

using namespace gui_internal;

// --- Controls at a rectangle ---------------------------------------------------------------------

void Gui::Caption(Rect rect, std::string_view text, const GuiLook* look) {
    DrawText(rect, text, look ? *look : S().theme.caption);
}

void Gui::Panel(Rect rect, std::string_view text, const GuiLook* look) {
    const GuiLook& l = look ? *look : S().theme.panel;
    DrawFrame(rect, l.fill, l.border);
    DrawText(rect, text, l);
}

namespace {
// Press inside, release inside: a click. Returns whether this event completed one.
bool ClickLogic(int id, Rect rect, int slot) {
    State& s = S();
    GuiEvent& e = s.event;
    // A controller press is a complete click in one event, so it returns before the pointer cases
    // and leaves the capture alone.
    if (Gui::Activated(slot)) {
        GuiSounds::Click();
        return true;
    }
    switch (e.kind) {
        case GuiEventKind::Press:
            if (e.button == 0 && Inside(rect)) {
                // Holding the id here lets the release, which comes in a later pass, find the
                // control that was pressed.
                s.captured = id;
                e.Take();
            }
            return false;
        case GuiEventKind::Drag:
            if (s.captured == id) e.Take();
            return false;
        case GuiEventKind::Release:
            if (s.captured != id) return false;
            // The capture ends wherever the pointer is let go; the test of the rectangle comes
            // after it, so sliding off before the release cancels the click without leaving the
            // button held.
            s.captured = 0;
            e.Take();
            if (!Inside(rect)) return false;
            GuiSounds::Click();
            return true;
        default:
            return false;
    }
}

void PaintButtonFrame(int id, Rect rect, const GuiLook& look, int slot) {
    if (!Painting()) return;
    // A held button looks pressed only while the pointer is over it, matching what a release would
    // do at that moment. Hovered is false during a capture, so the pressed state needs its own
    // test.
    const bool pressed = S().captured == id && Inside(rect);
    const bool hover = Gui::Hovered(rect) || Gui::IsFocused(slot);
    Gui::DrawFrame(rect, StateFill(look, hover, pressed), look.border);
    Gui::DrawFocus(rect, slot);
    Gui::MarkSolid(rect);
}
}  // namespace

bool Gui::PushButton(Rect rect, std::string_view text, const GuiLook* look) {
    const GuiLook& l = look ? *look : S().theme.button;
    // The id and the slot are taken in every pass, whatever the event, or the controls after this
    // one would be numbered differently from pass to pass.
    const int id = NewId();
    const int slot = FocusSlot();
    const bool clicked = ClickLogic(id, rect, slot);
    PaintButtonFrame(id, rect, l, slot);
    DrawText(rect, text, l);
    return clicked;
}

bool Gui::PictureButton(Rect rect, const Texture2D* picture, const GuiLook* look) {
    const GuiLook& l = look ? *look : S().theme.button;
    const int id = NewId();
    const int slot = FocusSlot();
    const bool clicked = ClickLogic(id, rect, slot);
    PaintButtonFrame(id, rect, l, slot);
    if (picture != nullptr) {
        // The inset is at most a quarter of either side, so at least half of each side is left for
        // the picture. With padY 8 in a 40 by 20 button it is min(8, 10, 5) = 5, and the picture
        // is 30 by 10.
        const float inset = std::min({l.padY, rect.width * 0.25f, rect.height * 0.25f});
        Picture({rect.x + inset, rect.y + inset, rect.width - 2 * inset, rect.height - 2 * inset},
                picture);
    }
    return clicked;
}

int Gui::Tabs(Rect rect, int selected, const std::vector<std::string>& labels) {
    // Without labels the width below would divide by zero.
    if (labels.empty()) return selected;
    const float gap = std::round(S().theme.spacing * 0.5f);
    // The gaps come off first and the rest is shared equally: three labels in 320 pixels with a
    // gap of 10 give cells 100 wide, starting at 0, 110 and 220.
    const float width = (rect.width - gap * static_cast<float>(labels.size() - 1)) /
                        static_cast<float>(labels.size());
    int result = selected;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const Rect cell{rect.x + static_cast<float>(i) * (width + gap), rect.y, width, rect.height};
        const bool on = static_cast<int>(i) == selected;
        // The loop goes on after a click so that the remaining tabs still take their ids and
        // slots. The highlight follows the tab passed in, so a new choice shows once the caller
        // passes the result back.
        if (PushButton(cell, labels[i], on ? &S().theme.tabOn : &S().theme.tab)) {
            if (result != static_cast<int>(i)) S().changed = true;
            result = static_cast<int>(i);
        }
    }
    return result;
}

float Gui::Slider(Rect rect, float value, float min, float max) {
    State& s = S();
    const int id = NewId();
    const GuiTheme& theme = s.theme;
    const float thumbWidth = std::round(std::min(rect.height, 40 * theme.scale));
    // The thumb's left edge can move this far; the minimum of 1 keeps the division in fromPointer
    // valid on a slider no wider than its thumb.
    const float travel = std::max(1.0f, rect.width - thumbWidth);
    const float span = max - min;
    auto fromPointer = [&](float x) {
        // Half a thumb is taken off so that the thumb's centre lands under the pointer. With
        // rect.x 0, a thumb of 20 and a travel of 200, x = 60 gives t = 0.25, which is 2 in a
        // range from 0 to 8.
        const float t = std::clamp((x - rect.x - thumbWidth * 0.5f) / travel, 0.0f, 1.0f);
        return min + t * span;
    };
    GuiEvent& e = s.event;
    float result = value;
    const int slot = FocusSlot();
    if (e.kind == GuiEventKind::Nudge && IsFocused(slot)) {
        // A delta.x of 1 moves the value by a twentieth of the range, for example 0.5 between 0
        // and 10.
        result += e.delta.x * span * 0.05f;
        e.Take();
    } else if (e.kind == GuiEventKind::Press && e.button == 0 && Inside(rect)) {
        // A finger may have landed on the slider to drag the list it is in: it sets the value
        // when it goes across rather than down, or lifts where it landed (a tap).
        s.captured = id;
        s.fingerTravel = Vector2(0.0f);
        if (!e.touch) result = fromPointer(e.position.x);
        e.Take();
    } else if (e.kind == GuiEventKind::Drag && s.captured == id) {
        // Distances are added up without their sign, so moving back and forth counts as travel and
        // cannot pass for a tap at the release.
        s.fingerTravel += Vector2(std::abs(e.delta.x), std::abs(e.delta.y));
        if (!e.touch || s.fingerTravel.x > s.fingerTravel.y) result = fromPointer(e.position.x);
        e.Take();
    } else if (e.kind == GuiEventKind::Release && s.captured == id) {
        const float still = 12 * theme.scale;
        if (e.touch && s.fingerTravel.x <= still && s.fingerTravel.y <= still) {
            result = fromPointer(e.position.x);
        }
        s.captured = 0;
        e.Take();
    }
    const float lo = std::min(min, max), hi = std::max(min, max);
    // std::clamp needs its bounds in order, while min may be above max for a slider that runs
    // backwards. A value passed in from outside the range is pulled in too, and counts as a change
    // even without an event.
    result = std::clamp(result, lo, hi);
    if (result != value) s.changed = true;
    if (Painting()) {
        const float trackHeight = std::round(rect.height * 0.3f);
        const Rect track{rect.x, rect.y + (rect.height - trackHeight) * 0.5f, rect.width,
                         trackHeight};
        DrawFrame(track, theme.slider.fill, theme.slider.border);
        const float t = span != 0 ? (result - min) / span : 0;
        // The filled part ends at the thumb's centre: t = 0.25 with a travel of 200 and a thumb of
        // 20 gives 10 + 50 = 60.
        const Rect filled{track.x, track.y, thumbWidth * 0.5f + t * travel, track.height};
        DrawFrame(filled, theme.button.pressedFill, {0, 0, 0, 0});
        const Rect thumb{rect.x + t * travel, rect.y, thumbWidth, rect.height};
        DrawFrame(thumb, StateFill(theme.thumb, Hovered(rect), s.captured == id),
                  theme.thumb.border);
        DrawFocus(rect, slot);
        MarkSolid(rect);
    }
    return result;
}

void Gui::Picture(Rect rect, const Texture2D* texture, Rect uv) {
    if (texture == nullptr) return;
    Quad(rect, uv, {1, 1, 1, 1}, texture);
}

void Gui::Segment(Vector2 from, Vector2 to, Color color, float width) {
    if (!Painting()) return;
    const Vector2 d = to - from;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // A line without length has no direction, and the normal below would divide by zero.
    if (length <= 0) return;
    // The normal is scaled to half the width, so the line lies evenly on both sides of its ends:
    // from (0, 0) to (10, 0) with width 2 it is (0, 1), and the quad spans y from -1 to 1.
    const Vector2 n = Vector2(-d.y, d.x) * (0.5f * width / length);
    const Vector2 o = Frame().origin;
    const Vector2 corners[4] = {from + n + o, to + n + o, to - n + o, from - n + o};
    S().drawList.Quad4(corners, {0, 0, 1, 1}, ToColor32(color), nullptr, Frame().clip);
}

// --- Dialogs -------------------------------------------------------------------------------------

void Gui::Dialog(int id, Rect rect, const Contents& contents, std::string_view title) {
    State& s = S();
    const GuiTheme& theme = s.theme;
    if (Painting()) {
        DrawFrame(rect, theme.dialog.fill, theme.dialog.border);
        const Rect bar{rect.x, rect.y, rect.width, theme.titleHeight};
        DrawText(bar, title, theme.dialog);
        Segment({rect.x + theme.radius, bar.YMax()}, {rect.XMax() - theme.radius, bar.YMax()},
                theme.dialog.border);
        MarkSolid(rect);
    }
    OpenRegion(DialogClient(rect));
    contents(id);
    CloseRegion();
    GuiEvent& e = s.event;
    // The contents run first, so a control inside gets the press or wheel before the dialog
    // swallows what is left. Drags and releases are not swallowed, so a control elsewhere that
    // holds the pointer still receives them.
    if ((e.kind == GuiEventKind::Press || e.kind == GuiEventKind::Wheel) && Inside(rect)) e.Take();
}

Rect Gui::DialogClient(Rect rect) {
    const GuiTheme& theme = S().theme;
    const float pad = theme.spacing * 1.5f;
    // With a spacing of 8 and a title of 30, a 200 by 100 dialog at (0, 0) has pad 12 and the
    // client area (12, 42, 176, 46). A dialog too small for its padding gets a size of zero, not a
    // negative one.
    return {rect.x + pad, rect.y + theme.titleHeight + pad, std::max(0.0f, rect.width - 2 * pad),
            std::max(0.0f, rect.height - theme.titleHeight - 2 * pad)};
}

// --- Clips ---------------------------------------------------------------------------------------

void Gui::OpenClip(Rect rect) {
    State& s = S();
    const Rect screen = ToScreen(rect);
    // Intersecting with the enclosing clip means a nested clip can only shrink the visible area.
    // The origin is the corner before intersecting, so contents partly out of view keep their
    // place.
    s.clips.push_back({Intersect(screen, Frame().clip), {screen.x, screen.y}});
    s.event.position -= Vector2(rect.x, rect.y);
}

void Gui::CloseClip() {
    State& s = S();
    // The bottom entry is the base that Frame() relies on, so a surplus close leaves it there.
    if (s.clips.size() <= 1) return;
    const Vector2 origin = s.clips.back().origin;
    s.clips.pop_back();
    // Undoes the shift of OpenClip: with origins (110, 70) inside and (100, 50) outside, a
    // position of (5, 5) becomes (15, 25) again.
    s.event.position += origin - Frame().origin;
}

// --- Controls in regions -------------------------------------------------------------------------

void Gui::Caption(std::string_view text, Sizing sizing, const GuiLook* look) {
    const GuiLook& l = look ? *look : S().theme.caption;
    // Measuring, reserving and drawing share one look, so the text is drawn with the padding and
    // font its rectangle was measured for.
    Caption(Reserve(Measure(l, text), sizing, &l), text, &l);
}

void Gui::Panel(std::string_view text, Sizing sizing, const GuiLook* look) {
    const GuiLook& l = look ? *look : S().theme.panel;
    Panel(Reserve(Measure(l, text), sizing, &l), text, &l);
}

bool Gui::PushButton(std::string_view text, Sizing sizing, const GuiLook* look) {
    const GuiLook& l = look ? *look : S().theme.button;
    return PushButton(Reserve(Measure(l, text), sizing, &l), text, &l);
}

bool Gui::PictureButton(const Texture2D* picture, Sizing sizing) {
    const GuiLook& l = S().theme.button;
    const float side = l.minHeight * 2;
    return PictureButton(Reserve({side, side}, sizing, &l), picture, &l);
}

int Gui::Tabs(int selected, const std::vector<std::string>& labels, Sizing sizing) {
    const GuiLook& l = S().theme.tab;
    // Equal cells, each as wide as the widest label needs.
    Vector2 cell(0.0f);
    for (const std::string& label : labels) cell = glm::max(cell, Measure(l, label));
    const float count = static_cast<float>(labels.size());
    const Vector2 size(cell.x * count + std::round(S().theme.spacing * 0.5f) * (count - 1), cell.y);
    // This tests whether the field is set, not its value: an explicit false, as from
    // Sizing::Natural(), is kept.
    if (!sizing.stretchWidth) sizing.stretchWidth = true;
    return Tabs(Reserve(size, sizing, &l), selected, labels);
}

float Gui::Slider(float value, float min, float max, Sizing sizing) {
    const GuiLook& l = S().theme.slider;
    return Slider(Reserve({l.minHeight * 3, l.minHeight}, sizing, &l), value, min, max);
}

}  // namespace engine

/*
 * Drives an immediate-mode GUI: the caller's pass function is run again for every event, and the
 * controls it calls find out from the current event whether to measure, react or draw. RunPasses
 * is the frame's entry point; it replays pointer events, then focus moves, and paints last so the
 * picture shows their results. One shared State carries everything between these calls: per-pass
 * counters that restart with each pass, and capture, focus and scroll data that outlive it. The
 * drawing helpers turn local rectangles into clipped screen quads and add to the draw list during
 * painting.
 */
#include "engine/gui/gui.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "engine/gui/font.h"
#include "engine/gui/gui_state.h"
#include "engine/input/input.h"

// The GUI's passes, its state, focus and the drawing helpers. The layout of rows, columns and
// scrollers is in gui_layout.cpp, the controls in gui_controls.cpp.
//
// Sections, in order:
//   Shared helpers            the state and the clip, drawing and pointer helpers of gui_state.h
//   Passes                    the pass driver: pointer events and focus moves, then the drawing
//   Screen, scale and theme
//   Controller focus          slots, activation, the ring, bringing it into a scroller's view
//   State and the pointer     ids, capture, change, tint; hovering and solid rectangles
//   Text and drawing          fonts that fit, frames, text, measuring

namespace engine {

// --- Shared helpers ------------------------------------------------------------------------------

namespace gui_internal {

State& S() {
    static State state;
    return state;
}

Color32 ToColor32(Color c) {
    const Color t = S().tint;
    auto byte = [](float v) {
        // Adding 0.5 before truncating rounds to nearest: 0.5 becomes 128. Out-of-range products
        // are clamped first, so they cannot wrap around.
        return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    return {byte(c.r * t.r), byte(c.g * t.g), byte(c.b * t.b), byte(c.a * t.a)};
}

const ClipFrame& Frame() {
    State& s = S();
    // The whole screen serves as the base frame when none is open. The returned reference points
    // into the vector, so pushing another frame may invalidate it.
    if (s.clips.empty()) s.clips.push_back({{0, 0, s.screen.x, s.screen.y}, {0, 0}});
    return s.clips.back();
}

Rect ToScreen(Rect r) {
    const Vector2 o = Frame().origin;
    return {r.x + o.x, r.y + o.y, r.width, r.height};
}

Rect Intersect(Rect a, Rect b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    // Rectangles that do not meet give size zero, never a negative one.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The rectangle is local to the current frame, while the clip passed along with it is already in
// screen coordinates.
void Quad(Rect local, Rect uv, Color color, const Texture2D* texture) {
    if (!Painting()) return;
    const Rect r = ToScreen(local);
    if (r.width <= 0 || r.height <= 0) return;
    S().drawList.Quad(r, uv, ToColor32(color), texture, Frame().clip);
}

bool Inside(Rect rect) {
    // The event's position is local to the current frame, like rect; the origin is added to
    // compare it with the clip, which is in screen coordinates. A control scrolled out of view is
    // therefore not hit.
    return rect.Contains(S().event.position) &&
           Frame().clip.Contains(S().event.position + Frame().origin);
}

Color StateFill(const GuiLook& look, bool hover, bool pressed) {
    // Pressed wins over hover when both hold.
    return pressed ? look.pressedFill : hover ? look.hoverFill : look.fill;
}

}  // namespace gui_internal

using namespace gui_internal;

// --- Passes --------------------------------------------------------------------------------------

namespace {

void Reset(State& s) {
    // Ids and focus slots are handed out by counting from zero in each pass, so a control keeps
    // its number only while the passes create the same controls in the same order.
    s.nextId = 0;
    s.focusSlots = 0;
    s.changed = false;
    s.tint = {1, 1, 1, 1};
    s.clips.assign(1, {{0, 0, s.screen.x, s.screen.y}, {0, 0}});
    s.open.clear();
    s.openScrolls.clear();
    s.nextRoot = 0;
    // Cleared for the measuring pass alone, so what it collects is still there for the pass that
    // follows it.
    if (Measuring()) {
        s.nodes.clear();
        s.roots.clear();
    }
}

void BeginPass(const GuiEvent& event) {
    State& s = S();
    s.event = event;
    Reset(s);
}

// Fewer passes: a run of moves is one drag to where the last one ended.
std::vector<GuiEvent> FrameEvents() {
    State& s = S();
    std::vector<GuiEvent> events;
    for (const PointerEvent& p : Input::PointerEvents()) {
        GuiEvent e;
        e.position = p.position;
        e.touch = p.touch;
        s.lastTouch = p.touch;
        e.button = p.button;
        switch (p.kind) {
            case PointerEvent::Kind::Down:
                e.kind = GuiEventKind::Press;
                s.heldButton = p.button;
                break;
            case PointerEvent::Kind::Up:
                e.kind = GuiEventKind::Release;
                if (s.heldButton == p.button) s.heldButton = -1;
                break;
            case PointerEvent::Kind::Move:
                // No event is made for these; hovering is worked out in the paint pass from the
                // pointer's position.
                if (s.heldButton < 0) continue;  // hovering only
                e.kind = GuiEventKind::Drag;
                e.button = s.heldButton;
                e.delta = p.delta;
                // Moves of (3, 0) and (2, 1) become one drag of (5, 1) at the second position.
                // Only the newest event is looked at, so a press or release in between keeps the
                // drags apart and in order.
                if (!events.empty() && events.back().kind == GuiEventKind::Drag &&
                    events.back().button == e.button && events.back().touch == e.touch) {
                    events.back().position = e.position;
                    events.back().delta += e.delta;
                    continue;
                }
                break;
            case PointerEvent::Kind::Wheel:
                e.kind = GuiEventKind::Wheel;
                e.delta = p.delta;
                break;
            case PointerEvent::Kind::Pinch:
                e.kind = GuiEventKind::Pinch;
                e.factor = p.factor;
                break;
        }
        events.push_back(e);
    }
    return events;
}

void MoveFocus(int step) {
    State& s = S();
    // Uses the slot count of the last painted frame, as the coming passes have not counted theirs
    // yet. At least 1, so the remainder below never divides by zero.
    const int count = std::max(s.lastFocusSlots, 1);
    if (!s.focusShown) {
        s.focusShown = true;  // the first move shows where the focus is
        s.focus = std::clamp(s.focus, 0, count - 1);
        s.focusMoved = true;
        return;
    }
    // Wraps both ways: with 5 slots, a step of -1 from slot 0 gives (-1 + 5) % 5 = 4. The added
    // count is needed because % keeps the sign of a negative left side.
    s.focus = ((s.focus + step) % count + count) % count;
    s.focusMoved = true;
}
}  // namespace

void Gui::RunPasses(const Pass& pass) {
    State& s = S();
    for (const GuiEvent& event : FrameEvents()) {
        // Hidden before the event runs, so no control counts as focused during the press.
        if (event.kind == GuiEventKind::Press) s.focusShown = false;  // pointing again
        RunEvent(event, pass);
    }
    for (const FocusMove move : Input::FocusMoves()) {
        switch (move) {
            case FocusMove::Up:
                MoveFocus(-1);
                break;
            case FocusMove::Down:
                MoveFocus(1);
                break;
            case FocusMove::Left:
            case FocusMove::Right: {
                const float way = move == FocusMove::Left ? -1.0f : 1.0f;
                if (s.focusShown) {
                    // Left and right are offered to the focused control first; the focus moves on
                    // only if the event comes back untaken.
                    RunEvent({.kind = GuiEventKind::Nudge, .delta = {way, 0}}, pass);
                    if (s.event.kind == GuiEventKind::Taken) break;  // a slider took it
                }
                MoveFocus(static_cast<int>(way));
                break;
            }
            case FocusMove::Press:
                if (s.focusShown) {
                    RunEvent({.kind = GuiEventKind::Activate}, pass);
                } else {
                    // A step of zero just shows the ring, so the first press reveals the focus
                    // without activating anything.
                    MoveFocus(0);
                }
                break;
        }
    }
    RunPaint(pass);
    // Cleared after painting, because Reveal reads it while the ring is drawn.
    s.focusMoved = false;
    s.lastFocusSlots = s.focusSlots;
    // When controls disappear the focus falls back to the last one: focus 4 with 3 slots left
    // becomes 2, and with none it becomes 0.
    if (s.focus >= s.lastFocusSlots) s.focus = std::max(0, s.lastFocusSlots - 1);
    Input::SetGuiControlRects(s.lastSolid);
}

// Measures again for each event, since the one before may have changed what the pass builds. The
// pass function thus runs twice per event and must tell from the event's kind when to act.
void Gui::RunEvent(const GuiEvent& event, const Pass& pass) {
    BeginPass({.kind = GuiEventKind::Measure, .position = event.position});
    pass();
    BeginPass(event);
    pass();
}

void Gui::RunPaint(const Pass& pass) {
    const Vector2 pointer = Input::MousePosition();
    BeginPass({.kind = GuiEventKind::Measure, .position = pointer});
    pass();
    // Emptied after measuring, just before the paint pass fills them again.
    S().drawList.Clear();
    S().solid.clear();
    // Carries over whether the last pointer event was a touch, so Hovered shows no hover under a
    // finger.
    BeginPass({.kind = GuiEventKind::Paint, .position = pointer, .touch = S().lastTouch});
    pass();
    // Copied once the pass is complete, so ControlRects gives a full set even while the next
    // frame's passes are running.
    S().lastSolid = S().solid;
    S().event.kind = GuiEventKind::Taken;  // hooks called outside a pass draw nothing
}

const GuiEvent& Gui::Event() { return S().event; }
const GuiDrawList& Gui::DrawList() { return S().drawList; }
GuiEvent& Gui::MutableEvent() { return S().event; }
const std::vector<Rect>& Gui::ControlRects() { return S().lastSolid; }

// --- Screen, scale and theme ---------------------------------------------------------------------

void Gui::SetScreenSize(Vector2 pixels) { S().screen = pixels; }
Vector2 Gui::ScreenSize() { return S().screen; }

void Gui::SetScale(float scale) {
    // Written as a negation so that NaN is refused too. A refused or unchanged scale leaves the
    // theme alone; a new one replaces it with the default theme for that scale.
    if (!(scale > 0) || scale == S().theme.scale) return;
    S().theme = GuiTheme::Default(scale);
}
float Gui::Scale() { return S().theme.scale; }
const GuiTheme& Gui::Theme() { return S().theme; }

// Drops what would otherwise carry over between frames, such as a held button, scroll positions
// and focus. The screen size and the theme stay.
void Gui::Reset() {
    State& s = S();
    s.captured = 0;
    s.heldButton = -1;
    s.scrolls.clear();
    s.focus = 0;
    s.focusShown = false;
    s.lastFocusSlots = 0;
    s.nodes.clear();
    s.roots.clear();
    s.solid.clear();
    s.lastSolid.clear();
    s.drawList.Clear();
}

// --- Controller focus ----------------------------------------------------------------------------

int Gui::FocusSlot() { return S().focusSlots++; }
bool Gui::IsFocused(int slot) { return S().focusShown && slot == S().focus; }
int Gui::Focus() { return S().focusShown ? S().focus : -1; }

bool Gui::Activated(int slot) {
    GuiEvent& e = S().event;
    if (e.kind != GuiEventKind::Activate || !IsFocused(slot)) return false;
    // Taken on a match, so the press is spent on this control.
    e.Take();
    return true;
}

namespace {
// The ring moved onto a control the open scroller hides (partly): the scroller is asked to show
// it, with a gap around, from its next pass on.
void Reveal(Rect rect) {
    State& s = S();
    // Acts only in a frame in which the focus moved; otherwise the scroller would be pulled back
    // to the ring whenever the user scrolled away from it. The innermost open scroller is the one
    // asked.
    if (!s.focusMoved || s.openScrolls.empty()) return;
    const OpenScroll& open = s.openScrolls.back();
    const Rect screen = ToScreen(rect);
    const float gap = s.theme.spacing;
    float wanted = open.position;
    if (screen.y < open.view.y) {
        // With the view's top at 100, a control at 80 and a gap of 8, the position changes by 80 -
        // 100 - 8 = -28. Past the bottom works the other way: 430 against 400 adds 38.
        wanted += screen.y - open.view.y - gap;
    } else if (screen.YMax() > open.view.YMax()) {
        wanted += screen.YMax() - open.view.YMax() + gap;
    }
    if (wanted != open.position) s.scrolls[open.id].reveal = wanted;
}
}  // namespace

void Gui::DrawFocus(Rect rect, int slot) {
    if (!Painting() || !IsFocused(slot)) return;
    Reveal(rect);
    const float grow = S().theme.focusRing;
    DrawFrame({rect.x - grow, rect.y - grow, rect.width + 2 * grow, rect.height + 2 * grow},
              {0, 0, 0, 0}, {1.0f, 0.82f, 0.25f, 1});
    // A second frame one pixel further in thickens the ring. Both have a transparent fill, which
    // DrawFrame skips, so the control under them stays visible.
    DrawFrame({rect.x - grow + 1, rect.y - grow + 1, rect.width + 2 * grow - 2,
               rect.height + 2 * grow - 2},
              {0, 0, 0, 0}, {1.0f, 0.82f, 0.25f, 1});
}

// --- State and the pointer -----------------------------------------------------------------------

int Gui::NewId() { return ++S().nextId; }
int Gui::Captured() { return S().captured; }
// NewId starts at 1, which leaves 0 to mean that nothing is captured.
void Gui::Capture(int id) { S().captured = id; }
bool Gui::Changed() { return S().changed; }
void Gui::SetChanged(bool changed) { S().changed = changed; }
Color Gui::Tint() { return S().tint; }
void Gui::SetTint(Color tint) { S().tint = tint; }

// While any control holds the pointer nothing counts as hovered, the holder included, so a drag
// does not light up what it crosses.
bool Gui::Hovered(Rect rect) { return !S().event.touch && (S().captured == 0) && Inside(rect); }

void Gui::MarkSolid(Rect rect) {
    if (!Painting()) return;
    // Cut to the visible part, so the hidden portion of a scrolled control does not count as
    // solid.
    const Rect r = Intersect(ToScreen(rect), Frame().clip);
    if (r.width > 0 && r.height > 0) S().solid.push_back(r);
}

// --- Text and drawing ----------------------------------------------------------------------------

namespace {

// Without the font the GUI still works, wordless; the reason is logged once.
const Font* FontOrNothing(float size) {
    // One failure turns text off for the rest of the process; later calls neither retry nor log.
    static bool failed = false;
    if (failed) return nullptr;
    try {
        // The fraction is cut off, so 13.9 asks for the 13 pixel font.
        return &Font::Sized(static_cast<int>(size));
    } catch (const std::exception& error) {
        failed = true;
        Log::Error(std::string("gui: no text: ") + error.what());
        return nullptr;
    }
}

// The font of the text's size, or a smaller one (down to half the size) in which the text fits
// `room`: a narrow control shrinks its label rather than letting it spill.
const Font& FittingFont(const Font& font, std::string_view text, Vector2 room) {
    const Font* fitting = &font;
    Vector2 size = font.Measure(text);
    // Half rounded up: 15 pixels may shrink to 8.
    const int smallest = (font.PixelSize() + 1) / 2;
    int pixels = font.PixelSize();
    while ((size.x > room.x || size.y > room.y) && pixels > smallest && room.x > 0 && room.y > 0) {
        const float fits = std::min(room.x / size.x, room.y / size.y);
        // Jumps straight to the estimated size, then measures again because glyph widths do not
        // scale exactly: 20 pixels with text 120 wide in room 90 tries 15. Going down by at least
        // one pixel makes sure the loop ends.
        pixels = std::max(
            smallest, std::min(pixels - 1, static_cast<int>(static_cast<float>(pixels) * fits)));
        const Font* smaller = FontOrNothing(static_cast<float>(pixels));
        if (smaller == nullptr) break;
        fitting = smaller;
        size = smaller->Measure(text);
    }
    return *fitting;
}

}  // namespace

void Gui::FillRect(Rect rect, Color color) { Quad(rect, {0, 0, 1, 1}, color, nullptr); }

void Gui::DrawFrame(Rect rect, Color fill, Color border) {
    if (!Painting()) return;
    const GuiTheme& theme = S().theme;
    // Limited to half of each side so that opposite corners never overlap. In a frame 10 high the
    // corners are at most 5, the middle row has no height and Quad drops it.
    const float r = std::min({theme.radius + 1, rect.width * 0.5f, rect.height * 0.5f});
    const float xs[4] = {rect.x, rect.x + r, rect.XMax() - r, rect.XMax()};
    const float ys[4] = {rect.y, rect.y + r, rect.YMax() - r, rect.YMax()};
    // Nine slices: the texture's halves are the corners, its middle the edges and centre.
    const float us[4] = {0, 0.5f, 0.5f, 1};
    const float vs[4] = {1, 0.5f, 0.5f, 0};  // top of the picture first
    // The fill goes first so that the border is drawn over it.
    for (const auto& [mask, color] :
         {std::pair{theme.roundFill.get(), fill}, std::pair{theme.roundRim.get(), border}}) {
        if (color.a <= 0) continue;
        for (int j = 0; j < 3; ++j) {
            for (int i = 0; i < 3; ++i) {
                const Rect part{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
                // Since both middle entries are 0.5, a middle slice has a texture extent of zero
                // and stretches the texels at the centre; a corner gets a full half.
                const Rect uv{us[i], vs[j + 1], us[i + 1] - us[i], vs[j] - vs[j + 1]};
                Quad(part, uv, color, mask);
            }
        }
    }
}

void Gui::DrawText(Rect rect, std::string_view text, const GuiLook& look) {
    if (!Painting() || text.empty()) return;
    const Font* found = FontOrNothing(look.fontSize);
    if (found == nullptr) return;
    // Declared out here because text becomes a view of it and is used until the end of the method.
    std::string wrapped;
    if (look.wrapWidth > 0) {
        wrapped = found->Wrap(text, std::min(look.wrapWidth, rect.width - 2 * look.padX));
        text = wrapped;
    }
    // Chosen after wrapping, so a block with too many lines for the height is shrunk as well.
    const Font& font = FittingFont(*found, text, {rect.width - 2 * look.padX, rect.height});
    const Vector2 size = font.Measure(text);
    // Centred, but never higher than the padding: a text of 20 in a height of 40 starts 10 down,
    // and one taller than the rectangle starts at padY and runs on below.
    float y = std::round(rect.y + std::max(look.padY, (rect.height - size.y) * 0.5f));
    while (true) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        const float width = font.Measure(line).x;
        float x = rect.x + look.padX;
        if (look.align == TextAlign::Center) x = rect.x + (rect.width - width) * 0.5f;
        if (look.align == TextAlign::Right) x = rect.XMax() - look.padX - width;
        x = std::round(x);
        const float baseline = y + font.Ascent();
        while (!line.empty()) {
            const Font::Glyph& glyph = font.GlyphOf(Font::NextCodepoint(line));
            if (glyph.quad.width > 0) {
                // Whole pixels keep the atlas texels aligned with the screen. Just the quad is
                // rounded, while the pen keeps its fraction, so rounding errors do not add up
                // along the line.
                const Rect quad{std::round(x + glyph.quad.x), std::round(baseline + glyph.quad.y),
                                glyph.quad.width, glyph.quad.height};
                Quad(quad, glyph.uv, look.text, &font.Atlas());
            }
            x += glyph.advance;
        }
        y += font.LineHeight();
        // Tested after drawing, so a text ending in a newline gets an empty last line, just as
        // Font::Measure counts it.
        if (end >= text.size()) break;
        text.remove_prefix(end + 1);
    }
}

// Gives the size a control needs for its text; unlike DrawText it works in any pass. Empty text or
// a missing font leaves the padding, raised to the minimum size.
Vector2 Gui::Measure(const GuiLook& look, std::string_view text) {
    Vector2 size(0.0f);
    const Font* font = text.empty() ? nullptr : FontOrNothing(look.fontSize);
    if (font != nullptr) {
        // The wrapped string is a temporary that lives until the statement ends, long enough for
        // Measure to read it.
        size = font->Measure(look.wrapWidth > 0 ? font->Wrap(text, look.wrapWidth) : text);
    }
    size += Vector2(2 * look.padX, 2 * look.padY);
    // Rounded up, so the text is never given less than it measured: 40.2 becomes 41.
    return {std::ceil(std::max(size.x, look.minWidth)),
            std::ceil(std::max(size.y, look.minHeight))};
}

}  // namespace engine

/*
 * Runs an immediate-mode GUI: the caller's pass function is run several times a frame, and a
 * control called in it is measured, reacts or draws depending on the current event. RunPasses
 * gives each input event a measuring pass, which builds a tree of nodes and lays it out, and then
 * a pass that hands out the computed rectangles; a measuring and a painting pass end the frame.
 * Everything shares one State. Ids, focus slots and nodes are matched by call order alone, so the
 * passes of a pair must make the same calls in the same order.
 */
#include "engine/gui/gui.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/gui/font.h"
#include "engine/input/input.h"

namespace engine {

namespace {

enum class NodeType { Entry, Spring, Row, Column, Scroller };

struct Node {
    NodeType type = NodeType::Entry;
    Sizing sizing;
    bool stretchW = false, stretchH = false;
    Vector2 min{0.0f};         // the entry's own smallest size
    float padX = 0, padY = 0;  // groups: around the children
    const GuiLook* look = nullptr;
    // Indices into State::nodes; pointers would dangle when the vector grows.
    std::vector<int> children;
    float minW = 0, minH = 0;  // computed
    Rect rect;                 // computed; a scroller's children in content coordinates
    float contentHeight = 0;   // scrollers
};

struct OpenGroup {
    int node;  // -1: lost track (the calls of this pass differ from the measured ones)
    // The child that Next hands out next; unused while measuring.
    std::size_t next = 0;
};

// The clip is already cut by the frames around it. The origin may lie outside it: in a scrolled
// list it is above the visible part.
struct ClipFrame {
    Rect clip;       // on the screen
    Vector2 origin;  // where local (0, 0) lies on the screen
};

struct ScrollState {
    float travelled = 0;  // a finger's drag since it landed
    bool barDrag = false;
};

// What one pass needs is cleared by Reset(State&) at its start. The capture, the focus, the scroll
// states and the held button must outlive passes and frames, so they are left alone there.
struct State {
    // Outside a pass (hooks called without the driver) the event is one no control reacts to.
    GuiEvent event{.kind = GuiEventKind::Taken};
    GuiDrawList drawList;  // what the last drawing pass drew
    Vector2 screen{1280.0f, 720.0f};
    GuiTheme theme = GuiTheme::Default(1.0f);
    // The painting pass fills solid; lastSolid holds the finished set, so readers do not see a
    // half-filled one.
    std::vector<Rect> solid, lastSolid;
    int nextId = 0;
    // The id of the control that owns the pointer from press to release, 0 for none. Ids are call
    // positions, so it stays with its control only while the same number of ids is handed out
    // before it.
    int captured = 0;
    bool changed = false;
    Color tint{1, 1, 1, 1};
    std::vector<ClipFrame> clips;
    std::vector<Node> nodes;
    std::vector<int> roots;
    std::size_t nextRoot = 0;
    std::vector<OpenGroup> open;
    std::unordered_map<int, ScrollState> scrolls;
    int heldButton = -1;     // the pointer button held, as the events tell
    bool lastTouch = false;  // the last pointer event came from a finger: nothing hovers
    // focusSlots still grows during a pass, so moving the focus relies on lastFocusSlots, the
    // count of the last complete painting pass.
    int focus = 0, focusSlots = 0, lastFocusSlots = 0;
    bool focusShown = false;
};

State& S() {
    static State state;
    return state;
}

bool Measuring() { return S().event.kind == GuiEventKind::Measure; }
bool Painting() { return S().event.kind == GuiEventKind::Paint; }

Color32 ToColor32(Color c) {
    const Color t = S().tint;
    auto byte = [](float v) {
        // The half rounds to the nearest step: a full channel under a tint of 0.5 gives 127.5 +
        // 0.5 = 128.
        return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    return {byte(c.r * t.r), byte(c.g * t.g), byte(c.b * t.b), byte(c.a * t.a)};
}

const ClipFrame& Frame() {
    State& s = S();
    // Makes sure there is a frame covering the screen, so callers may use the result without
    // checking. The reference points into the vector and does not outlive a push.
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
    // Rectangles that do not meet get size 0 instead of a negative one: spans 0..10 and 20..30
    // give x1 - x0 = 10 - 20, cut to 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void Quad(Rect local, Rect uv, Color color, const Texture2D* texture) {
    if (!Painting()) return;
    const Rect r = ToScreen(local);
    if (r.width <= 0 || r.height <= 0) return;
    S().drawList.Quad(r, uv, ToColor32(color), texture, Frame().clip);
}

bool Inside(Rect rect) {
    // The event's position is local to the current frame, but the clip is on the screen, hence the
    // added origin. Without the second test a control scrolled out of view would still react.
    return rect.Contains(S().event.position) &&
           Frame().clip.Contains(S().event.position + Frame().origin);
}

// --- Layout ----------------------------------------------------------------------------------

int AddNode(NodeType type, Sizing sizing, Vector2 min, const GuiLook* look, bool attach = true) {
    State& s = S();
    Node node;
    node.type = type;
    node.sizing = sizing;
    node.min = min;
    node.look = look;
    const bool groupDefault = false;
    const bool lookDefault =
        look != nullptr && type == NodeType::Entry ? look->stretchWidth : groupDefault;
    // The caller's wish comes first. Without one a scroller stretches, an entry follows its look,
    // and a row or column starts at false until InheritStretch decides.
    node.stretchW = sizing.stretchWidth.value_or(type == NodeType::Scroller ? true : lookDefault);
    node.stretchH = sizing.stretchHeight.value_or(type == NodeType::Scroller);
    // Only groups are padded by the layout; for text controls Gui::Measure has already put the
    // padding into min.
    if (look != nullptr && type != NodeType::Entry) {
        node.padX = look->padX;
        node.padY = look->padY;
    }
    const int index = static_cast<int>(s.nodes.size());
    s.nodes.push_back(std::move(node));
    // Regions pass attach = false, so they take no room in the group they are opened in.
    if (attach && !s.open.empty() && s.open.back().node >= 0) {
        s.nodes[static_cast<std::size_t>(s.open.back().node)].children.push_back(index);
    }
    return index;
}

// The reference is valid until the next AddNode, which may move the nodes.
Node& N(int i) { return S().nodes[static_cast<std::size_t>(i)]; }

float Spacing() { return S().theme.spacing; }

bool FlexW(const Node& n);
bool FlexH(const Node& n);

// A group stretches along an axis when the caller asked, or else when something inside it
// does: springs along the group's own axis, stretching entries along either.
void InheritStretch(Node& n) {
    const bool row = n.type == NodeType::Row;
    bool w = false, h = false;
    for (int c : n.children) {
        const Node& child = N(c);
        if (child.type == NodeType::Spring) {
            (row ? w : h) = true;
        } else {
            w = w || FlexW(child);
            h = h || FlexH(child);
        }
    }
    // An explicit wish, even for false, is not overridden by the children.
    if (!n.sizing.stretchWidth) n.stretchW = w;
    if (!n.sizing.stretchHeight) n.stretchH = h;
}

// Works from the leaves up and stores each node's minW for SetWidth. A row adds its children up:
// widths 50 and 30 with spacing 8 and padX 4 need 50 + 8 + 30 + 2 * 4 = 96. A column takes its
// widest child.
float MinWidth(int i) {
    Node& n = N(i);
    float w = 0;
    switch (n.type) {
        case NodeType::Entry:
            w = n.min.x;
            break;
        case NodeType::Spring:
            w = 0;
            break;
        case NodeType::Row:
            for (std::size_t k = 0; k < n.children.size(); ++k) {
                w += MinWidth(n.children[k]) + (k > 0 ? Spacing() : 0);
            }
            w += 2 * n.padX;
            // Must follow the loop over the children: a child group settles its own stretch flags
            // inside MinWidth, and those are read here.
            InheritStretch(n);
            break;
        case NodeType::Column:
        case NodeType::Scroller:
            for (int c : n.children) w = std::max(w, MinWidth(c));
            if (n.type == NodeType::Column) InheritStretch(n);
            w += 2 * n.padX + (n.type == NodeType::Scroller ? S().theme.scrollBar : 0);
            // The children were still measured above, because SetWidth needs their minW.
            if (n.type == NodeType::Scroller) w = 0;  // it shows part of what it holds
            break;
    }
    if (n.sizing.width >= 0) w = n.sizing.width;
    n.minW = w;
    return w;
}

bool FlexW(const Node& n) {
    // A negative size means that none was fixed; a fixed one beats stretching.
    return n.type == NodeType::Spring || (n.stretchW && n.sizing.width < 0);
}
bool FlexH(const Node& n) {
    return n.type == NodeType::Spring || (n.stretchH && n.sizing.height < 0);
}

// Works from the root down, after MinWidth, handing each child its final width.
void SetWidth(int i, float width) {
    Node& n = N(i);
    n.rect.width = width;
    if (n.type == NodeType::Entry || n.type == NodeType::Spring) return;
    float inner = width - 2 * n.padX;
    if (n.type == NodeType::Row) {
        float base = 0;
        int flexible = 0;
        for (std::size_t k = 0; k < n.children.size(); ++k) {
            const Node& c = N(n.children[k]);
            base += c.minW + (k > 0 ? Spacing() : 0);
            if (FlexW(c)) ++flexible;
        }
        // What the minimum widths leave over is split evenly among the flexible children: inner
        // 300 and base 88 with two of them gives 106 each. When there is too little room the share
        // is 0, and the children keep their minimum and run over the edge.
        const float share =
            flexible > 0 && inner > base ? (inner - base) / static_cast<float>(flexible) : 0;
        for (int c : n.children) SetWidth(c, N(c).minW + (FlexW(N(c)) ? share : 0));
        return;
    }
    if (n.type == NodeType::Scroller) inner -= S().theme.scrollBar;
    for (int c : n.children) {
        const Node& child = N(c);
        // FlexW is true for springs as well, so without this test one in a column would take the
        // full width.
        if (child.type == NodeType::Spring) {
            SetWidth(c, 0);
        } else {
            SetWidth(c, FlexW(child) ? std::max(inner, child.minW) : child.minW);
        }
    }
}

float MinHeight(int i) {
    Node& n = N(i);
    float h = 0;
    switch (n.type) {
        case NodeType::Entry:
            // An aspect ratio derives the height from the final width, which is why SetWidth must
            // have run: 200 wide at aspect 2 is 100 high.
            h = n.sizing.aspect > 0 ? n.rect.width / n.sizing.aspect : n.min.y;
            break;
        case NodeType::Spring:
            h = 0;
            break;
        case NodeType::Row:
            for (int c : n.children) h = std::max(h, MinHeight(c));
            h += 2 * n.padY;
            break;
        case NodeType::Column:
        case NodeType::Scroller:
            for (std::size_t k = 0; k < n.children.size(); ++k) {
                h += MinHeight(n.children[k]) + (k > 0 ? Spacing() : 0);
            }
            h += 2 * n.padY;
            if (n.type == NodeType::Scroller) {
                // The full height is kept for OpenScroller's scroll range before the node's own
                // minimum drops to 0.
                n.contentHeight = h;
                h = 0;
            }
            break;
    }
    if (n.sizing.height >= 0) h = n.sizing.height;
    n.minH = h;
    return h;
}

void Place(int i, float x, float y, float height) {
    Node& n = N(i);
    n.rect.x = x;
    n.rect.y = y;
    n.rect.height = height;
    if (n.type == NodeType::Entry || n.type == NodeType::Spring) return;
    if (n.type == NodeType::Row) {
        float at = x + n.padX;
        const float inner = height - 2 * n.padY;
        for (int c : n.children) {
            const Node& child = N(c);
            // A stretching child fills the row's inner height, or keeps its minimum when that is
            // larger.
            const float h = FlexH(child) && child.type != NodeType::Spring
                                ? std::max(inner, child.minH)
                                : child.minH;
            Place(c, at, y + n.padY, h);
            at += child.rect.width + Spacing();
        }
        return;
    }
    const bool scroller = n.type == NodeType::Scroller;
    const float inner = height - 2 * n.padY;
    float base = 0;
    int flexible = 0;
    for (std::size_t k = 0; k < n.children.size(); ++k) {
        const Node& c = N(n.children[k]);
        base += c.minH + (k > 0 ? Spacing() : 0);
        if (FlexH(c)) ++flexible;
    }
    // A scroller shares out no spare height; what it holds keeps its minimum heights.
    const float share = !scroller && flexible > 0 && inner > base
                            ? (inner - base) / static_cast<float>(flexible)
                            : 0;
    // A scroller's children start from 0, not from its place on the screen, because OpenScroller
    // moves the origin to the scrolled content.
    float at = (scroller ? 0 : y) + n.padY;
    const float left = (scroller ? 0 : x) + n.padX;
    for (int c : n.children) {
        const Node& child = N(c);
        Place(c, left, at, child.minH + (FlexH(child) ? share : 0));
        at += N(c).rect.height + Spacing();
    }
}

// The order matters: widths go down only once the minimums are known, heights may depend on
// widths, and positions need both.
void Lay(int root, Rect rect) {
    MinWidth(root);
    SetWidth(root, rect.width);
    MinHeight(root);
    Place(root, rect.x, rect.y, rect.height);
}

// The next node of the open group in a pass after measuring; -1 when the calls went astray.
int Next(NodeType type) {
    State& s = S();
    if (s.open.empty() || s.open.back().node < 0) return -1;
    OpenGroup& group = s.open.back();
    const Node& parent = N(group.node);
    if (group.next >= parent.children.size()) return -1;
    // The child is used up even when its type does not match, so one wrong call does not shift the
    // siblings after it.
    const int index = parent.children[group.next++];
    return N(index).type == type ? index : -1;
}

int OpenGroupNode(NodeType type, const GuiLook* look, Sizing sizing) {
    State& s = S();
    const int index = Measuring() ? AddNode(type, sizing, {0, 0}, look) : Next(type);
    // Pushed even when the index is -1, so the matching close call pops this entry and not the
    // enclosing group. Next then answers -1 for whatever is inside.
    s.open.push_back({index});
    return index;
}

// --- Painting helpers ------------------------------------------------------------------------

// Without the font the GUI still works, wordless; the reason is logged once.
const Font* FontOrNothing(float size) {
    static bool failed = false;
    if (failed) return nullptr;
    try {
        return &Font::Sized(static_cast<int>(size));
    } catch (const std::exception& error) {
        failed = true;
        Log::Error(std::string("gui: no text: ") + error.what());
        return nullptr;
    }
}

Color StateFill(const GuiLook& look, bool hover, bool pressed) {
    return pressed ? look.pressedFill : hover ? look.hoverFill : look.fill;
}

void Reset(State& s) {
    s.nextId = 0;
    s.focusSlots = 0;
    s.changed = false;
    s.tint = {1, 1, 1, 1};
    s.clips.assign(1, {{0, 0, s.screen.x, s.screen.y}, {0, 0}});
    s.open.clear();
    s.nextRoot = 0;
    // Only a measuring pass drops the tree; the pass after it walks the nodes left here.
    if (Measuring()) {
        s.nodes.clear();
        s.roots.clear();
    }
}

void BeginPass(const GuiEvent& event) {
    State& s = S();
    // Set before Reset, which asks Measuring() whether to clear the nodes.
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
                // Letting go of another button does not end a drag.
                if (s.heldButton == p.button) s.heldButton = -1;
                break;
            case PointerEvent::Kind::Move:
                if (s.heldButton < 0) continue;  // hovering only
                e.kind = GuiEventKind::Drag;
                // A drag carries the held button, whatever the move event itself says.
                e.button = s.heldButton;
                e.delta = p.delta;
                // Moves by 3, 4 and 5 pixels become one drag by 12 that ends at the last position.
                // Only the latest event is compared, so a press or release in between starts a new
                // drag.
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

}  // namespace

// --- Passes ----------------------------------------------------------------------------------

namespace {
void MoveFocus(int step) {
    State& s = S();
    // At least 1, so the remainder below is defined when there is nothing to focus.
    const int count = std::max(s.lastFocusSlots, 1);
    if (!s.focusShown) {
        s.focusShown = true;  // the first move shows where the focus is
        s.focus = std::clamp(s.focus, 0, count - 1);
        return;
    }
    // Wraps at both ends. C++ keeps the sign of a negative remainder, hence the added count: from
    // slot 0 of 5, step -1 gives (-1 + 5) % 5 = 4.
    s.focus = ((s.focus + step) % count + count) % count;
}
}  // namespace

void Gui::RunPasses(const std::function<void()>& pass) {
    State& s = S();
    for (const GuiEvent& event : FrameEvents()) {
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
                    RunEvent({.kind = GuiEventKind::Nudge, .delta = {way, 0}}, pass);
                    // Controls take the State's copy of the event, so the answer is read from
                    // there. When nothing took the nudge, left and right move the focus like up
                    // and down.
                    if (s.event.kind == GuiEventKind::Taken) break;  // a slider took it
                }
                MoveFocus(static_cast<int>(way));
                break;
            }
            case FocusMove::Press:
                if (s.focusShown) {
                    RunEvent({.kind = GuiEventKind::Activate}, pass);
                } else {
                    // Step 0 only makes the focus visible; it takes a second press to activate the
                    // control.
                    MoveFocus(0);
                }
                break;
        }
    }
    RunPaint(pass);
    s.lastFocusSlots = s.focusSlots;
    // When controls have gone since the last frame, the focus falls back to the last one left:
    // slot 7 with 5 slots becomes 4.
    if (s.focus >= s.lastFocusSlots) s.focus = std::max(0, s.lastFocusSlots - 1);
    Input::SetGuiControlRects(s.lastSolid);
}

// Numbers the slots in call order, so a control must ask for one in every pass, whether or not it
// uses it.
int Gui::FocusSlot() { return S().focusSlots++; }
bool Gui::IsFocused(int slot) { return S().focusShown && slot == S().focus; }
int Gui::Focus() { return S().focusShown ? S().focus : -1; }

bool Gui::Activated(int slot) {
    GuiEvent& e = S().event;
    if (e.kind != GuiEventKind::Activate || !IsFocused(slot)) return false;
    // Taken, so that no control later in the pass reacts to the same press.
    e.Take();
    return true;
}

void Gui::DrawFocus(Rect rect, int slot) {
    if (!Painting() || !IsFocused(slot)) return;
    // Two rims one pixel apart make a thicker line around the control. Their fill has alpha 0,
    // which DrawFrame skips, so the control stays visible.
    const float grow = std::round(3 * S().theme.scale);
    DrawFrame({rect.x - grow, rect.y - grow, rect.width + 2 * grow, rect.height + 2 * grow},
              {0, 0, 0, 0}, {1.0f, 0.82f, 0.25f, 1});
    DrawFrame({rect.x - grow + 1, rect.y - grow + 1, rect.width + 2 * grow - 2,
               rect.height + 2 * grow - 2},
              {0, 0, 0, 0}, {1.0f, 0.82f, 0.25f, 1});
}

void Gui::RunEvent(const GuiEvent& event, const std::function<void()>& pass) {
    // Measured anew before each event, since handling the previous one may have changed what the
    // pass function shows.
    BeginPass({.kind = GuiEventKind::Measure, .position = event.position});
    pass();
    BeginPass(event);
    pass();
}

void Gui::RunPaint(const std::function<void()>& pass) {
    const Vector2 pointer = Input::MousePosition();
    BeginPass({.kind = GuiEventKind::Measure, .position = pointer});
    pass();
    S().drawList.Clear();
    S().solid.clear();
    BeginPass({.kind = GuiEventKind::Paint, .position = pointer, .touch = S().lastTouch});
    pass();
    S().lastSolid = S().solid;
    S().event.kind = GuiEventKind::Taken;  // hooks called outside a pass draw nothing
}

const GuiEvent& Gui::Event() { return S().event; }
const GuiDrawList& Gui::DrawList() { return S().drawList; }
GuiEvent& Gui::MutableEvent() { return S().event; }
const std::vector<Rect>& Gui::ControlRects() { return S().lastSolid; }

void Gui::SetScreenSize(Vector2 pixels) { S().screen = pixels; }
Vector2 Gui::ScreenSize() { return S().screen; }

void Gui::SetScale(float scale) {
    // Written as a negated test so that NaN is turned away too. An unchanged scale returns early
    // and does not rebuild the theme.
    if (!(scale > 0) || scale == S().theme.scale) return;
    S().theme = GuiTheme::Default(scale);
}
float Gui::Scale() { return S().theme.scale; }
const GuiTheme& Gui::Theme() { return S().theme; }

// Forgets what is carried from frame to frame: the capture, focus, scroll states and last layout
// and drawing. The screen size and the theme stay.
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

// --- State -----------------------------------------------------------------------------------

int Gui::NewId() { return ++S().nextId; }
int Gui::Captured() { return S().captured; }
void Gui::Capture(int id) { S().captured = id; }
bool Gui::Changed() { return S().changed; }
void Gui::SetChanged(bool changed) { S().changed = changed; }
Color Gui::Tint() { return S().tint; }
void Gui::SetTint(Color tint) { S().tint = tint; }

// While any control holds the pointer nothing counts as hovered, not even the holder; its pressed
// look is worked out separately.
bool Gui::Hovered(Rect rect) { return !S().event.touch && (S().captured == 0) && Inside(rect); }

void Gui::MarkSolid(Rect rect) {
    if (!Painting()) return;
    // Cut to the visible part, so what is scrolled out of view does not count as covered by a
    // control.
    const Rect r = Intersect(ToScreen(rect), Frame().clip);
    if (r.width > 0 && r.height > 0) S().solid.push_back(r);
}

// --- Drawing ---------------------------------------------------------------------------------

void Gui::FillRect(Rect rect, Color color) { Quad(rect, {0, 0, 1, 1}, color, nullptr); }

void Gui::DrawFrame(Rect rect, Color fill, Color border) {
    if (!Painting()) return;
    const GuiTheme& theme = S().theme;
    // Corners never take more than half of a side: with radius 8, a frame of 100 by 12 gets
    // corners of 6 instead of 9. The middle row then has no height, and Quad drops it.
    const float r = std::min({theme.radius + 1, rect.width * 0.5f, rect.height * 0.5f});
    const float xs[4] = {rect.x, rect.x + r, rect.XMax() - r, rect.XMax()};
    const float ys[4] = {rect.y, rect.y + r, rect.YMax() - r, rect.YMax()};
    // Nine slices: the texture's halves are the corners, its middle the edges and centre.
    const float us[4] = {0, 0.5f, 0.5f, 1};
    const float vs[4] = {1, 0.5f, 0.5f, 0};  // top of the picture first
    // The fill is drawn first and the rim over it.
    for (const auto& [mask, color] :
         {std::pair{theme.roundFill.get(), fill}, std::pair{theme.roundRim.get(), border}}) {
        if (color.a <= 0) continue;
        for (int j = 0; j < 3; ++j) {
            for (int i = 0; i < 3; ++i) {
                const Rect part{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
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
    const Font& font = *found;
    const Vector2 size = font.Measure(text);
    // Centres the text block but never starts above padY: in a height of 40, a text of 20 with
    // padY 4 starts at max(4, 10) = 10.
    float y = std::round(rect.y + std::max(look.padY, (rect.height - size.y) * 0.5f));
    while (true) {
        // Without a newline find answers npos, which the minimum turns into the text's size; that
        // marks the last line below.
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
                // Glyph corners are rounded to whole pixels so that each texel falls on one pixel,
                // while the pen x keeps its fraction between glyphs.
                const Rect quad{std::round(x + glyph.quad.x), std::round(baseline + glyph.quad.y),
                                glyph.quad.width, glyph.quad.height};
                Quad(quad, glyph.uv, look.text, &font.Atlas());
            }
            x += glyph.advance;
        }
        y += font.LineHeight();
        if (end >= text.size()) break;
        text.remove_prefix(end + 1);
    }
}

Vector2 Gui::Measure(const GuiLook& look, std::string_view text) {
    Vector2 size(0.0f);
    // Empty text measures 0 by 0 rather than one line high, and needs no font.
    const Font* font = text.empty() ? nullptr : FontOrNothing(look.fontSize);
    if (font != nullptr) size = font->Measure(text);
    size += Vector2(2 * look.padX, 2 * look.padY);
    // Text of 50 by 18 with padX 10 and padY 4 needs 70 by 26; a minHeight of 30 makes it 70 by
    // 30.
    return {std::ceil(std::max(size.x, look.minWidth)),
            std::ceil(std::max(size.y, look.minHeight))};
}

// --- Controls --------------------------------------------------------------------------------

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
    if (Gui::Activated(slot)) return true;
    switch (e.kind) {
        case GuiEventKind::Press:
            if (e.button == 0 && Inside(rect)) {
                // From here on drags and the release belong to this control, even when the pointer
                // leaves it.
                s.captured = id;
                e.Take();
            }
            return false;
        case GuiEventKind::Drag:
            if (s.captured == id) e.Take();
            return false;
        case GuiEventKind::Release:
            if (s.captured != id) return false;
            s.captured = 0;
            // Taken even when the pointer has slid off, which cancels the click: the release still
            // belonged to this control.
            e.Take();
            return Inside(rect);
        default:
            return false;
    }
}

void PaintButtonFrame(int id, Rect rect, const GuiLook& look, int slot) {
    if (!Painting()) return;
    // The pressed look goes away while the pointer is off the button, just when letting go would
    // not count as a click.
    const bool pressed = S().captured == id && Inside(rect);
    const bool hover = Gui::Hovered(rect) || Gui::IsFocused(slot);
    Gui::DrawFrame(rect, StateFill(look, hover, pressed), look.border);
    Gui::DrawFocus(rect, slot);
    Gui::MarkSolid(rect);
}
}  // namespace

bool Gui::PushButton(Rect rect, std::string_view text, const GuiLook* look) {
    const GuiLook& l = look ? *look : S().theme.button;
    // The id and the slot are drawn in every pass, before the event is looked at, so the numbers
    // of the controls that follow stay the same from pass to pass.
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
        // At most a quarter of each side, so the picture keeps at least half: a button 20 high
        // with padY 8 gets an inset of 5 and a picture 10 high.
        const float inset = std::min({l.padY, rect.width * 0.25f, rect.height * 0.25f});
        Picture({rect.x + inset, rect.y + inset, rect.width - 2 * inset, rect.height - 2 * inset},
                picture);
    }
    return clicked;
}

int Gui::Tabs(Rect rect, int selected, const std::vector<std::string>& labels) {
    if (labels.empty()) return selected;
    const float gap = std::round(S().theme.spacing * 0.5f);
    // The gaps lie only between cells: 310 wide with 3 labels and a gap of 5 gives (310 - 10) / 3
    // = 100 each.
    const float width = (rect.width - gap * static_cast<float>(labels.size() - 1)) /
                        static_cast<float>(labels.size());
    int result = selected;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const Rect cell{rect.x + static_cast<float>(i) * (width + gap), rect.y, width, rect.height};
        const bool on = static_cast<int>(i) == selected;
        if (PushButton(cell, labels[i], on ? &S().theme.tabOn : &S().theme.tab)) {
            // Pressing the tab that is already selected returns the same index and is not reported
            // as a change.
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
    // At least 1, as fromPointer divides by it; a slider no wider than its thumb would otherwise
    // divide by 0.
    const float travel = std::max(1.0f, rect.width - thumbWidth);
    // Negative when min is above max, which gives a slider running the other way. That is why the
    // bounds are sorted before std::clamp, which needs the lower one first.
    const float span = max - min;
    auto fromPointer = [&](float x) {
        // The pointer leads the middle of the thumb: with x 0, width 240 and thumb 40 the travel
        // is 200, so a pointer at 120 gives (120 - 20) / 200 = 0.5.
        const float t = std::clamp((x - rect.x - thumbWidth * 0.5f) / travel, 0.0f, 1.0f);
        return min + t * span;
    };
    GuiEvent& e = s.event;
    float result = value;
    const int slot = FocusSlot();
    if (e.kind == GuiEventKind::Nudge && IsFocused(slot)) {
        // One step is a twentieth of the span: 5 for a slider from 0 to 100.
        result += e.delta.x * span * 0.05f;
        e.Take();
    } else if (e.kind == GuiEventKind::Press && e.button == 0 && Inside(rect)) {
        s.captured = id;
        result = fromPointer(e.position.x);
        e.Take();
    } else if (e.kind == GuiEventKind::Drag && s.captured == id) {
        result = fromPointer(e.position.x);
        e.Take();
    } else if (e.kind == GuiEventKind::Release && s.captured == id) {
        s.captured = 0;
        e.Take();
    }
    const float lo = std::min(min, max), hi = std::max(min, max);
    result = std::clamp(result, lo, hi);
    // A value passed in from outside the range is pulled into it above, and that counts as a
    // change too.
    if (result != value) s.changed = true;
    if (Painting()) {
        const float trackHeight = std::round(rect.height * 0.3f);
        const Rect track{rect.x, rect.y + (rect.height - trackHeight) * 0.5f, rect.width,
                         trackHeight};
        DrawFrame(track, theme.slider.fill, theme.slider.border);
        const float t = span != 0 ? (result - min) / span : 0;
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
    // Quad takes a null texture as a plain fill, as FillRect uses it, so a missing picture would
    // come out as a white box.
    if (texture == nullptr) return;
    Quad(rect, uv, {1, 1, 1, 1}, texture);
}

void Gui::Segment(Vector2 from, Vector2 to, Color color, float width) {
    if (!Painting()) return;
    const Vector2 d = to - from;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length <= 0) return;
    // At right angles to the line and half its width long: from (0, 0) to (10, 0) with width 2 it
    // is (0, 1), so the corners lie at y 1 and -1.
    const Vector2 n = Vector2(-d.y, d.x) * (0.5f * width / length);
    const Vector2 o = Frame().origin;
    // Quad4 gets screen coordinates, so the origin is added here; Quad does that itself through
    // ToScreen.
    const Vector2 corners[4] = {from + n + o, to + n + o, to - n + o, from - n + o};
    S().drawList.Quad4(corners, {0, 0, 1, 1}, ToColor32(color), nullptr, Frame().clip);
}

void Gui::Dialog(int id, Rect rect, const std::function<void(int)>& contents,
                 std::string_view title) {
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
    const float pad = theme.spacing * 1.5f;
    const Rect client{rect.x + pad, rect.y + theme.titleHeight + pad,
                      std::max(0.0f, rect.width - 2 * pad),
                      std::max(0.0f, rect.height - theme.titleHeight - 2 * pad)};
    OpenRegion(client);
    contents(id);
    CloseRegion();
    GuiEvent& e = s.event;
    // Runs after the contents, so the controls inside have the first choice. A press or wheel they
    // left is taken here and does not reach what is called later.
    if ((e.kind == GuiEventKind::Press || e.kind == GuiEventKind::Wheel) && Inside(rect)) e.Take();
}

void Gui::OpenClip(Rect rect) {
    State& s = S();
    // Worked out before the push, while Frame() is still the outer frame that rect is relative to.
    const Rect screen = ToScreen(rect);
    s.clips.push_back({Intersect(screen, Frame().clip), {screen.x, screen.y}});
    // Moves the pointer into the new frame's coordinates: with rect at (100, 50), a pointer at
    // (120, 60) becomes (20, 10).
    s.event.position -= Vector2(rect.x, rect.y);
}

void Gui::CloseClip() {
    State& s = S();
    // The frame covering the screen stays, even after a close call too many.
    if (s.clips.size() <= 1) return;
    const Vector2 origin = s.clips.back().origin;
    s.clips.pop_back();
    // The difference of the two origins undoes the shift made on opening. It serves scrollers as
    // well, since their scroll offset is part of the origin.
    s.event.position += origin - Frame().origin;
}

// --- Regions ---------------------------------------------------------------------------------

void Gui::OpenRegion(Rect rect) {
    State& s = S();
    if (Measuring()) {
        // A region is a root of its own, also inside another.
        const int root = AddNode(NodeType::Column, Sizing::Fixed(rect.width, rect.height), {0, 0},
                                 nullptr, false);
        N(root).rect = rect;
        s.roots.push_back(root);
        s.open.push_back({root});
        return;
    }
    // Regions have no parent to hand them out, so they are matched by the order in which they are
    // opened.
    const int root = s.nextRoot < s.roots.size() ? s.roots[s.nextRoot] : -1;
    ++s.nextRoot;
    s.open.push_back({root});
}

void Gui::CloseRegion() {
    State& s = S();
    if (s.open.empty()) return;
    const int root = s.open.back().node;
    s.open.pop_back();
    // Laid out on closing, when all children are known; the rectangle was stored in the node on
    // opening.
    if (Measuring() && root >= 0) Lay(root, N(root).rect);
}

void Gui::OpenRow(const GuiLook* look, Sizing sizing) {
    const int node = OpenGroupNode(NodeType::Row, look, sizing);
    // Drawn on opening, so that the children are painted over it.
    if (look != nullptr && node >= 0 && Painting())
        DrawFrame(N(node).rect, look->fill, look->border);
}

void Gui::CloseRow() {
    if (!S().open.empty()) S().open.pop_back();
}

void Gui::OpenColumn(const GuiLook* look, Sizing sizing) {
    const int node = OpenGroupNode(NodeType::Column, look, sizing);
    if (look != nullptr && node >= 0 && Painting())
        DrawFrame(N(node).rect, look->fill, look->border);
}

// Rows, columns and scrollers share one stack, so closing any of them pops one entry.
void Gui::CloseColumn() { CloseRow(); }

void Gui::Spring() {
    if (Measuring()) {
        AddNode(NodeType::Spring, {}, {0, 0}, nullptr);
    } else {
        // The result is not needed, but the spring's node must be used up or the next control
        // would be handed it.
        Next(NodeType::Spring);
    }
}

Rect Gui::Reserve(Vector2 minSize, Sizing sizing, const GuiLook* look) {
    if (Measuring()) {
        AddNode(NodeType::Entry, sizing, minSize, look);
        return {0, 0, minSize.x, minSize.y};
    }
    const int node = Next(NodeType::Entry);
    // When the calls went astray the control gets an empty rectangle, which Quad does not draw.
    return node >= 0 ? N(node).rect : Rect{};
}

Vector2 Gui::OpenScroller(Vector2 position, Sizing sizing) {
    State& s = S();
    const int id = NewId();
    const int node = OpenGroupNode(NodeType::Scroller, nullptr, sizing);
    if (node < 0) {  // lost track: draw nothing of it this pass
        // An empty clip hides whatever is inside, and gives CloseScroller a frame to pop.
        s.clips.push_back({{0, 0, 0, 0}, Frame().origin});
        return position;
    }
    const Node& n = N(node);
    const Rect view = n.rect;
    const float range = std::max(0.0f, n.contentHeight - view.height);
    const GuiTheme& theme = s.theme;
    ScrollState& scroll = s.scrolls[id];
    GuiEvent& e = s.event;
    const Rect bar{view.XMax() - theme.scrollBar, view.y, theme.scrollBar, view.height};
    // The thumb's part of the bar is the visible part of the content: a view of 200 over content
    // of 800 gives 200 * 200 / 800 = 50, but never less than twice the bar's width.
    const float thumbHeight =
        range > 0 ? std::max(theme.scrollBar * 2, view.height * view.height / n.contentHeight) : 0;
    switch (e.kind) {
        case GuiEventKind::Wheel:
            if (Inside(view)) {
                position.y += e.delta.y * theme.button.minHeight;
                e.Take();
            }
            break;
        case GuiEventKind::Press:
            // Each press starts the count anew, so short drags do not add up over several touches.
            scroll.travelled = 0;
            if (e.button == 0 && !e.touch && range > 0 && Inside(bar)) {
                s.captured = id;
                scroll.barDrag = true;
                e.Take();
            }
            break;
        case GuiEventKind::Drag:
            if (s.captured == id && scroll.barDrag) {
                // The thumb's way is stretched to the scroll range: with view 200, thumb 50 and
                // range 600, one pixel of dragging moves the content by 600 / 150 = 4.
                position.y += e.delta.y * range / std::max(1.0f, view.height - thumbHeight);
                e.Take();
            } else if (e.touch && Inside(view)) {
                // A finger that travels takes the drag from whatever it landed on.
                scroll.travelled += std::abs(e.delta.y) + std::abs(e.delta.x);
                // Up to 12 scaled pixels the drag is left to the control under the finger. Beyond
                // that the scroller takes over the capture, so that control no longer sees the
                // release as its own and does not click.
                if (s.captured == id || scroll.travelled > 12 * theme.scale) {
                    s.captured = id;
                    position.y -= e.delta.y;
                    e.Take();
                }
            }
            break;
        case GuiEventKind::Release:
            if (s.captured == id) {
                s.captured = 0;
                scroll.barDrag = false;
                e.Take();
            }
            break;
        default:
            break;
    }
    position.y = std::clamp(position.y, 0.0f, range);
    position.x = 0;
    if (Painting() && range > 0) {
        DrawFrame(bar, theme.scrollTrack.fill, theme.scrollTrack.border);
        const float t = position.y / range;
        const Rect thumb{bar.x, bar.y + t * (view.height - thumbHeight), bar.width, thumbHeight};
        DrawFrame(thumb, StateFill(theme.scrollThumb, Hovered(bar), s.captured == id),
                  theme.scrollThumb.border);
    }
    MarkSolid(view);
    const Rect screen = ToScreen(view);
    // The origin moves up by the scrolled distance: for a view at y 100 scrolled by 40 it is at
    // 60, so content at y 40 appears at the view's top edge.
    s.clips.push_back({Intersect(screen, Frame().clip), {screen.x, screen.y - position.y}});
    // The same shift for the pointer, so controls inside compare it with their content
    // coordinates: y 110 becomes 110 - (100 - 40) = 50.
    s.event.position -= Vector2(view.x, view.y - position.y);
    return position;
}

void Gui::CloseScroller() {
    // Undoes OpenScroller's two pushes, the clip frame and the open group; both are made even when
    // the scroller was not found.
    CloseClip();
    CloseRow();
}

// --- Controls in regions ---------------------------------------------------------------------

void Gui::Caption(std::string_view text, Sizing sizing, const GuiLook* look) {
    const GuiLook& l = look ? *look : S().theme.caption;
    // The same look sizes, stretches and draws the control, so the reserved rectangle fits the
    // text.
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
    // Takes the largest width and height over all labels; the total below adds the gaps that the
    // other Tabs subtracts again.
    for (const std::string& label : labels) cell = glm::max(cell, Measure(l, label));
    const float count = static_cast<float>(labels.size());
    const Vector2 size(cell.x * count + std::round(S().theme.spacing * 0.5f) * (count - 1), cell.y);
    // Tabs fill the width unless the caller has said otherwise.
    if (!sizing.stretchWidth) sizing.stretchWidth = true;
    return Tabs(Reserve(size, sizing, &l), selected, labels);
}

float Gui::Slider(float value, float min, float max, Sizing sizing) {
    const GuiLook& l = S().theme.slider;
    return Slider(Reserve({l.minHeight * 3, l.minHeight}, sizing, &l), value, min, max);
}

}  // namespace engine

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/gui/gui.h"
#include "engine/gui/gui_state.h"

// The layout pass: the measuring pass records rows, columns, springs, entries and scrollers as
// nodes; closing a region sizes and places them, and the passes after read the rectangles back
// in the same call order.
//
// Sections, in order:
//   Nodes                     the tree the measuring pass records and the passes after walk
//   Layout by axis            smallest sizes, then sizes and places: widths, then heights
//   Regions                   regions, rows, columns, springs and the entries' rectangles
//   Scrollers                 the scrolling column: its events, its bar, its clip

namespace engine {

using namespace gui_internal;

// --- Nodes ---------------------------------------------------------------------------------------

namespace {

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
    node.stretchW = sizing.stretchWidth.value_or(type == NodeType::Scroller ? true : lookDefault);
    node.stretchH = sizing.stretchHeight.value_or(type == NodeType::Scroller);
    if (look != nullptr && type != NodeType::Entry) {
        node.padX = look->padX;
        node.padY = look->padY;
    }
    // Room above the first entry and below the last for the focus ring, which the view clips.
    if (type == NodeType::Scroller) node.padY = s.theme.focusRing;
    const int index = static_cast<int>(s.nodes.size());
    s.nodes.push_back(std::move(node));
    if (attach && !s.open.empty() && s.open.back().node >= 0) {
        s.nodes[static_cast<std::size_t>(s.open.back().node)].children.push_back(index);
    }
    return index;
}

Node& N(int i) { return S().nodes[static_cast<std::size_t>(i)]; }

float Spacing() { return S().theme.spacing; }

// The next node of the open group in a pass after measuring; -1 when the calls went astray.
int Next(NodeType type) {
    State& s = S();
    if (s.open.empty() || s.open.back().node < 0) return -1;
    OpenGroup& group = s.open.back();
    const Node& parent = N(group.node);
    if (group.next >= parent.children.size()) return -1;
    const int index = parent.children[group.next++];
    return N(index).type == type ? index : -1;
}

int OpenGroupNode(NodeType type, const GuiLook* look, Sizing sizing) {
    State& s = S();
    const int index = Measuring() ? AddNode(type, sizing, {0, 0}, look) : Next(type);
    s.open.push_back({index});
    return index;
}

}  // namespace

// --- Layout by axis ------------------------------------------------------------------------------

namespace {

// The layout runs once per axis, widths first, then heights: an entry's height may follow its
// width (Sizing::aspect). Rows place their children along x, columns and scrollers along y.
enum class Axis { X, Y };

bool Along(const Node& n, Axis a) {
    return a == Axis::X ? n.type == NodeType::Row
                        : n.type == NodeType::Column || n.type == NodeType::Scroller;
}
float Fixed(const Node& n, Axis a) { return a == Axis::X ? n.sizing.width : n.sizing.height; }
float Pad(const Node& n, Axis a) { return a == Axis::X ? n.padX : n.padY; }
float& MinOf(Node& n, Axis a) { return a == Axis::X ? n.minW : n.minH; }
float MinOf(const Node& n, Axis a) { return a == Axis::X ? n.minW : n.minH; }
float& Start(Rect& r, Axis a) { return a == Axis::X ? r.x : r.y; }
float& Extent(Rect& r, Axis a) { return a == Axis::X ? r.width : r.height; }
float Extent(const Rect& r, Axis a) { return a == Axis::X ? r.width : r.height; }

// Takes a share of the room left along the axis: springs, and what stretches without a fixed size.
bool Flex(const Node& n, Axis a) {
    return n.type == NodeType::Spring ||
           ((a == Axis::X ? n.stretchW : n.stretchH) && Fixed(n, a) < 0);
}

// A group stretches along an axis when the caller asked, or else when something inside it
// does: springs along the group's own axis, stretching entries along either.
void InheritStretch(Node& n) {
    bool w = false, h = false;
    for (int c : n.children) {
        const Node& child = N(c);
        if (child.type == NodeType::Spring) {
            (Along(n, Axis::X) ? w : h) = true;
        } else {
            w = w || Flex(child, Axis::X);
            h = h || Flex(child, Axis::Y);
        }
    }
    if (!n.sizing.stretchWidth) n.stretchW = w;
    if (!n.sizing.stretchHeight) n.stretchH = h;
}

// The smallest size of node i along the axis, kept in the node: along a group the sum of its
// children with the spacing between, across it the largest child, and the padding around.
float MinSize(int i, Axis a) {
    Node& n = N(i);
    float size = 0;
    switch (n.type) {
        case NodeType::Entry:
            if (a == Axis::X) {
                size = n.min.x;
            } else {
                size = n.sizing.aspect > 0 ? n.rect.width / n.sizing.aspect : n.min.y;
            }
            break;
        case NodeType::Spring:
            break;
        case NodeType::Row:
        case NodeType::Column:
        case NodeType::Scroller:
            for (std::size_t k = 0; k < n.children.size(); ++k) {
                const float child = MinSize(n.children[k], a);
                if (Along(n, a)) {
                    size += child + (k > 0 ? Spacing() : 0);
                } else {
                    size = std::max(size, child);
                }
            }
            size += 2 * Pad(n, a);
            // Whether a row or column stretches is settled with the widths, before the heights.
            if (a == Axis::X && n.type != NodeType::Scroller) InheritStretch(n);
            if (n.type == NodeType::Scroller) {
                if (a == Axis::Y) n.contentHeight = size;
                size = 0;  // it shows part of what it holds
            }
            break;
    }
    if (Fixed(n, a) >= 0) size = Fixed(n, a);
    MinOf(n, a) = size;
    return size;
}

// A child's size across its group's inner room: springs and fixed sizes keep theirs. A width
// keeps within the room, filling it when it stretches; a height that stretches fills the room
// but never gives up its own smallest size.
float Across(const Node& child, Axis a, float inner) {
    const float least = MinOf(child, a);
    if (child.type == NodeType::Spring || Fixed(child, a) >= 0) return least;
    if (a == Axis::X) {
        const float room = std::max(inner, 0.0f);
        return Flex(child, a) ? room : std::min(least, room);
    }
    return Flex(child, a) ? std::max(inner, least) : least;
}

// Gives node i its start and extent along the axis, and its children theirs: along the group
// one after another with the spacing between, across it each from the group's padded edge.
// A scroller's children lie in its content coordinates.
void Place(int i, Axis a, float start, float extent) {
    Node& n = N(i);
    Start(n.rect, a) = start;
    Extent(n.rect, a) = extent;
    if (n.type == NodeType::Entry || n.type == NodeType::Spring) return;
    const bool scroller = n.type == NodeType::Scroller;
    const float bar = a == Axis::X && scroller ? S().theme.scrollBar : 0;
    const float inner = extent - 2 * Pad(n, a) - bar;
    float at = (scroller ? 0 : start) + Pad(n, a);
    if (!Along(n, a)) {
        for (int c : n.children) Place(c, a, at, Across(N(c), a, inner));
        return;
    }
    float base = 0;
    int flexible = 0;
    for (std::size_t k = 0; k < n.children.size(); ++k) {
        const Node& c = N(n.children[k]);
        base += MinOf(c, a) + (k > 0 ? Spacing() : 0);
        if (Flex(c, a)) ++flexible;
    }
    // Too narrow for what the row holds: the entries without a fixed width give up width in
    // proportion to what they need, so that the row keeps within its room. A column too short
    // runs on past its end instead (a scroller shows what it holds through its view), and a
    // scroller's contents never stretch.
    float keep = 1, share = 0;
    if (a == Axis::X && base > inner) {
        float give = 0;
        for (int c : n.children) give += Fixed(N(c), a) < 0 ? MinOf(N(c), a) : 0;
        keep = give > 0 ? std::max(0.0f, 1 - (base - inner) / give) : 1;
    } else if (!scroller && flexible > 0 && inner > base) {
        share = (inner - base) / static_cast<float>(flexible);
    }
    for (int c : n.children) {
        const Node& child = N(c);
        const float least = Fixed(child, a) < 0 ? MinOf(child, a) * keep : MinOf(child, a);
        Place(c, a, at, least + (Flex(child, a) ? share : 0));
        at += Extent(child.rect, a) + Spacing();
    }
}

void Lay(int root, Rect rect) {
    MinSize(root, Axis::X);
    Place(root, Axis::X, rect.x, rect.width);
    MinSize(root, Axis::Y);
    Place(root, Axis::Y, rect.y, rect.height);
}

}  // namespace

// --- Regions -------------------------------------------------------------------------------------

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
    const int root = s.nextRoot < s.roots.size() ? s.roots[s.nextRoot] : -1;
    ++s.nextRoot;
    s.open.push_back({root});
}

void Gui::CloseRegion() {
    State& s = S();
    if (s.open.empty()) return;
    const int root = s.open.back().node;
    s.open.pop_back();
    if (Measuring() && root >= 0) Lay(root, N(root).rect);
}

void Gui::OpenRow(const GuiLook* look, Sizing sizing) {
    const int node = OpenGroupNode(NodeType::Row, look, sizing);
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

void Gui::CloseColumn() { CloseRow(); }

void Gui::Spring() {
    if (Measuring()) {
        AddNode(NodeType::Spring, {}, {0, 0}, nullptr);
    } else {
        Next(NodeType::Spring);
    }
}

Rect Gui::Reserve(Vector2 minSize, Sizing sizing, const GuiLook* look) {
    if (Measuring()) {
        AddNode(NodeType::Entry, sizing, minSize, look);
        return {0, 0, minSize.x, minSize.y};
    }
    const int node = Next(NodeType::Entry);
    return node >= 0 ? N(node).rect : Rect{};
}

// --- Scrollers -----------------------------------------------------------------------------------

Vector2 Gui::OpenScroller(Vector2 position, Sizing sizing) {
    State& s = S();
    const int id = NewId();
    const int node = OpenGroupNode(NodeType::Scroller, nullptr, sizing);
    if (node < 0 || Measuring()) {  // no rectangle yet (or lost track): draw nothing of it
        s.clips.push_back({{0, 0, 0, 0}, Frame().origin});
        s.openScrolls.push_back({id, position.y, {}});
        return position;
    }
    const Node& n = N(node);
    const Rect view = n.rect;
    const float range = std::max(0.0f, n.contentHeight - view.height);
    const GuiTheme& theme = s.theme;
    ScrollState& scroll = s.scrolls[id];
    if (scroll.reveal) position.y = *std::exchange(scroll.reveal, std::nullopt);
    GuiEvent& e = s.event;
    const Rect bar{view.XMax() - theme.scrollBar, view.y, theme.scrollBar, view.height};
    const float thumbHeight =
        range > 0 ? std::max(theme.scrollBar * 2, view.height * view.height / n.contentHeight) : 0;
    const auto thumbTop = [&] {
        return bar.y + std::clamp(position.y / std::max(range, 1.0f), 0.0f, 1.0f) *
                           (view.height - thumbHeight);
    };
    switch (e.kind) {
        case GuiEventKind::Wheel:
            if (range > 0 && Inside(view)) {
                position.y += e.delta.y * (theme.button.minHeight + theme.spacing);
                e.Take();
            }
            break;
        case GuiEventKind::Press:
            scroll.travelled = Vector2(0.0f);
            scroll.fingerInside = e.touch && Inside(view);
            if (e.button == 0 && range > 0 && Inside(bar)) {
                // The thumb follows the pointer; the track around it pages towards the click.
                const float top = thumbTop();
                if (e.position.y < top) {
                    position.y -= view.height;
                } else if (e.position.y >= top + thumbHeight) {
                    position.y += view.height;
                } else {
                    s.captured = id;
                    scroll.thumbDrag = true;
                }
                e.Take();
            }
            break;
        case GuiEventKind::Drag:
            if (s.captured == id && scroll.thumbDrag) {
                position.y += e.delta.y * range / std::max(1.0f, view.height - thumbHeight);
                e.Take();
            } else if (e.touch && scroll.fingerInside && range > 0) {
                // A finger that travels down or up takes the drag from whatever it landed on;
                // one that goes across leaves it there (a slider).
                scroll.travelled += Vector2(std::abs(e.delta.x), std::abs(e.delta.y));
                const bool down = scroll.travelled.y > 12 * theme.scale &&
                                  scroll.travelled.y >= scroll.travelled.x;
                if (s.captured == id || down) {
                    s.captured = id;
                    position.y -= e.delta.y;
                    e.Take();
                }
            }
            break;
        case GuiEventKind::Release:
            scroll.fingerInside = false;
            if (s.captured == id) {
                s.captured = 0;
                scroll.thumbDrag = false;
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
        const Rect thumb{bar.x, thumbTop(), bar.width, thumbHeight};
        DrawFrame(thumb, StateFill(theme.scrollThumb, Hovered(thumb), s.captured == id),
                  theme.scrollThumb.border);
    }
    MarkSolid(view);
    const Rect screen = ToScreen(view);
    s.openScrolls.push_back({id, position.y, Intersect(screen, Frame().clip)});
    s.clips.push_back({Intersect(screen, Frame().clip), {screen.x, screen.y - position.y}});
    s.event.position -= Vector2(view.x, view.y - position.y);
    return position;
}

void Gui::CloseScroller() {
    if (!S().openScrolls.empty()) S().openScrolls.pop_back();
    CloseClip();
    CloseRow();
}

}  // namespace engine

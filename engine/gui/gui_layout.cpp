#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/gui/gui.h"
#include "engine/gui/gui_state.h"

// The layout pass: the measuring pass records rows, columns, springs, entries and scrollers as
// nodes; closing a region sizes and places them, and the passes after read the rectangles back
// in the same call order.

namespace engine {

using namespace gui_internal;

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
    if (!n.sizing.stretchWidth) n.stretchW = w;
    if (!n.sizing.stretchHeight) n.stretchH = h;
}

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
            InheritStretch(n);
            break;
        case NodeType::Column:
        case NodeType::Scroller:
            for (int c : n.children) w = std::max(w, MinWidth(c));
            if (n.type == NodeType::Column) InheritStretch(n);
            w += 2 * n.padX + (n.type == NodeType::Scroller ? S().theme.scrollBar : 0);
            if (n.type == NodeType::Scroller) w = 0;  // it shows part of what it holds
            break;
    }
    if (n.sizing.width >= 0) w = n.sizing.width;
    n.minW = w;
    return w;
}

bool FlexW(const Node& n) {
    return n.type == NodeType::Spring || (n.stretchW && n.sizing.width < 0);
}
bool FlexH(const Node& n) {
    return n.type == NodeType::Spring || (n.stretchH && n.sizing.height < 0);
}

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
        if (base > inner) {
            // Too narrow for what the row holds: the entries without a fixed width give up
            // width in proportion to what they need, so that the row keeps within its room.
            float give = 0;
            for (int c : n.children) give += N(c).sizing.width < 0 ? N(c).minW : 0;
            const float keep = give > 0 ? std::max(0.0f, 1 - (base - inner) / give) : 1;
            for (int c : n.children) {
                SetWidth(c, N(c).sizing.width < 0 ? N(c).minW * keep : N(c).minW);
            }
            return;
        }
        const float share = flexible > 0 ? (inner - base) / static_cast<float>(flexible) : 0;
        for (int c : n.children) SetWidth(c, N(c).minW + (FlexW(N(c)) ? share : 0));
        return;
    }
    if (n.type == NodeType::Scroller) inner -= S().theme.scrollBar;
    for (int c : n.children) {
        const Node& child = N(c);
        if (child.type == NodeType::Spring) {
            SetWidth(c, 0);
        } else if (child.sizing.width >= 0) {
            SetWidth(c, child.minW);
        } else {
            // As wide as the column when it stretches, never wider than the column.
            SetWidth(c, FlexW(child) ? std::max(inner, 0.0f)
                                     : std::min(child.minW, std::max(inner, 0.0f)));
        }
    }
}

float MinHeight(int i) {
    Node& n = N(i);
    float h = 0;
    switch (n.type) {
        case NodeType::Entry:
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
    const float share = !scroller && flexible > 0 && inner > base
                            ? (inner - base) / static_cast<float>(flexible)
                            : 0;
    float at = (scroller ? 0 : y) + n.padY;
    const float left = (scroller ? 0 : x) + n.padX;
    for (int c : n.children) {
        const Node& child = N(c);
        Place(c, left, at, child.minH + (FlexH(child) ? share : 0));
        at += N(c).rect.height + Spacing();
    }
}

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
            scroll.travelled = 0;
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
                // A finger that travels takes the drag from whatever it landed on.
                scroll.travelled += std::abs(e.delta.y) + std::abs(e.delta.x);
                if (s.captured == id || scroll.travelled > 12 * theme.scale) {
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

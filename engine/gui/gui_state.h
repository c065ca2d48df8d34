#pragma once
// The GUI's own state and the small helpers its parts share: the pass's event, the layout
// nodes, the clip stack and the draw list. Only engine/gui's sources include this.

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/gui/gui.h"

namespace engine::gui_internal {

enum class NodeType { Entry, Spring, Row, Column, Scroller };

struct Node {
    NodeType type = NodeType::Entry;
    Sizing sizing;
    bool stretchW = false, stretchH = false;
    Vector2 min{0.0f};         // the entry's own smallest size
    float padX = 0, padY = 0;  // groups: around the children
    const GuiLook* look = nullptr;
    std::vector<int> children;
    float minW = 0, minH = 0;  // computed
    Rect rect;                 // computed; a scroller's children in content coordinates
    float contentHeight = 0;   // scrollers
};

struct OpenGroup {
    int node;  // -1: lost track (the calls of this pass differ from the measured ones)
    std::size_t next = 0;
};

struct ClipFrame {
    Rect clip;       // on the screen
    Vector2 origin;  // where local (0, 0) lies on the screen
};

struct ScrollState {
    Vector2 travelled{0.0f};      // a finger's drag since it landed, across and down
    bool fingerInside = false;    // the finger held landed on the view
    bool thumbDrag = false;       // the pointer holds the thumb
    std::optional<float> reveal;  // the position the focus ring asked for, taken next pass
};

// A scroller between its opening and its closing: what the focus ring needs to bring a control
// into view.
struct OpenScroll {
    int id;
    float position;
    Rect view;  // on the screen
};

struct State {
    // Outside a pass (hooks called without the driver) the event is one no control reacts to.
    GuiEvent event{.kind = GuiEventKind::Taken};
    GuiDrawList drawList;  // what the last drawing pass drew
    Vector2 screen{1280.0f, 720.0f};
    GuiTheme theme = GuiTheme::Default(1.0f);
    std::vector<Rect> solid, lastSolid;
    int nextId = 0;
    int captured = 0;
    Vector2 fingerTravel{0.0f};  // how far a finger went across and down since it took a slider
    bool changed = false;
    Color tint{1, 1, 1, 1};
    std::vector<ClipFrame> clips;
    std::vector<Node> nodes;
    std::vector<int> roots;
    std::size_t nextRoot = 0;
    std::vector<OpenGroup> open;
    std::unordered_map<int, ScrollState> scrolls;
    std::vector<OpenScroll> openScrolls;
    int heldButton = -1;     // the pointer button held, as the events tell
    bool lastTouch = false;  // the last pointer event came from a finger: nothing hovers
    int focus = 0, focusSlots = 0, lastFocusSlots = 0;
    bool focusShown = false;
    bool focusMoved = false;  // in this frame's passes: the ring went to another control
};

State& S();  // the one GUI state of the main thread

inline bool Measuring() { return S().event.kind == GuiEventKind::Measure; }
inline bool Painting() { return S().event.kind == GuiEventKind::Paint; }

Color32 ToColor32(Color c);      // times the tint, as bytes
const ClipFrame& Frame();        // the open clip
Rect ToScreen(Rect r);           // from the open clip's coordinates
Rect Intersect(Rect a, Rect b);  // empty (not negative) when apart
void Quad(Rect local, Rect uv, Color color, const Texture2D* texture);  // drawing pass only
bool Inside(Rect rect);  // the event's point, within the clip too
Color StateFill(const GuiLook& look, bool hover, bool pressed);

}  // namespace engine::gui_internal

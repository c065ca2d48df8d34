#include "player/touch_overlay.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "engine/render/line_object.h"

namespace voxisle {

namespace {
using engine::Vector3;

// Points are added strictly in pairs; a single extra point would shift the pairing of all that
// follow.
void Segment(std::vector<Vector3>& points, float x1, float y1, float x2, float y2) {
    points.emplace_back(x1, y1, 0);
    points.emplace_back(x2, y2, 0);
}

// Lines share no points, so each corner is added twice: eight points for four sides.
void Outline(std::vector<Vector3>& points, engine::Rect r) {
    Segment(points, r.x, r.y, r.x + r.width, r.y);
    Segment(points, r.x + r.width, r.y, r.x + r.width, r.y + r.height);
    Segment(points, r.x + r.width, r.y + r.height, r.x, r.y + r.height);
    Segment(points, r.x, r.y + r.height, r.x, r.y);
}

// The glyphs fill the middle half of their square.
void Arrow(std::vector<Vector3>& points, engine::Rect r) {
    // Smaller y is higher on the screen. In an 80 by 80 square at 0, 0 the shaft runs from (40,
    // 20) to (40, 60) and the barbs end at (20, 40) and (60, 40).
    const float cx = r.x + r.width / 2, top = r.y + r.height / 4, bottom = r.y + r.height * 0.75f;
    Segment(points, cx, top, cx, bottom);
    Segment(points, cx, top, r.x + r.width / 4, r.y + r.height / 2);
    Segment(points, cx, top, r.x + r.width * 0.75f, r.y + r.height / 2);
}

void Cross(std::vector<Vector3>& points, engine::Rect r) {
    const float x1 = r.x + r.width / 4, x2 = r.x + r.width * 0.75f;
    const float y1 = r.y + r.height / 4, y2 = r.y + r.height * 0.75f;
    Segment(points, x1, y1, x2, y2);
    Segment(points, x1, y2, x2, y1);
}

// A ring of straight pieces around the centre, or the share `part` of it clockwise from the
// top.
void Ring(std::vector<Vector3>& points, engine::Vector2 centre, float radius, float part = 1) {
    constexpr int PIECES = 24;
    const float start = -1.5707963f;
    const float pieces = std::ceil(PIECES * std::clamp(part, 0.0f, 1.0f));
    for (float i = 0; i < pieces; ++i) {
        const float a = start + 6.2831853f * part * i / pieces;
        const float b = start + 6.2831853f * part * (i + 1) / pieces;
        Segment(points, centre.x + radius * std::cos(a), centre.y + radius * std::sin(a),
                centre.x + radius * std::cos(b), centre.y + radius * std::sin(b));
    }
}

void Plus(std::vector<Vector3>& points, engine::Rect r) {
    const float cx = r.x + r.width / 2, cy = r.y + r.height / 2;
    Segment(points, r.x + r.width / 4, cy, r.x + r.width * 0.75f, cy);
    Segment(points, cx, r.y + r.height / 4, cx, r.y + r.height * 0.75f);
}
}  // namespace

void TouchOverlay::OnStart() {
    overlay = engine::SceneObject::Create("Touch Controls");  // goes with the player's object
    overlay->GetTransform().SetParent(&GetTransform());
    lines = overlay->Attach<engine::LineObject>();
    lines->screenSpace = true;
    lines->color = engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
    overlay->Show(false);
}

bool TouchOverlay::IsShown() const { return overlay != nullptr && overlay->IsShown(); }

void TouchOverlay::OnLateFrame() {
    if (overlay == nullptr) return;
    // The controls work only while the cursor is locked; a screen has the fingers otherwise.
    const bool shown = engine::Input::TouchInUse() && engine::Input::CursorLocked();
    overlay->Show(shown);
    if (!shown) return;
    std::vector<Vector3>& points = lines->points;
    points.clear();
    const engine::Rect jump = engine::Input::TouchJumpArea();
    const engine::Rect dig = engine::Input::TouchDigArea();
    const engine::Rect place = engine::Input::TouchPlaceArea();
    Outline(points, jump);
    Arrow(points, jump);
    Outline(points, dig);
    Cross(points, dig);
    Outline(points, place);
    Plus(points, place);
    // The stick, while a finger holds it: its reach around where the finger landed, and the
    // finger's knob (held inside the reach).
    engine::Vector2 centre, stick;
    if (engine::Input::TouchStick(centre, stick)) {
        const float reach = engine::Input::TouchStickRadius();
        Ring(points, centre, reach);
        engine::Vector2 offset = stick - centre;
        const float length = glm::length(offset);
        if (length > reach) offset *= reach / length;
        Ring(points, centre + offset, reach * 0.3f);
    }
    // A finger resting on the view fills a ring round it until its long press places.
    engine::Vector2 finger;
    float progress = 0;
    if (engine::Input::TouchLongPress(finger, progress)) {
        const float radius = 0.5f * engine::Input::TouchStickRadius();
        Ring(points, finger, radius, std::max(progress, 1.0f / 24));
        Ring(points, finger, radius * 0.85f, std::max(progress, 1.0f / 24));
    }
}

}  // namespace voxisle

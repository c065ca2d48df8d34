/*
 * Adds tinted fills, outlines, a grid of cells and a texture that can be dragged and zoomed, all
 * built on Gui's calls. The texture view stores no position of its own: the caller owns the offset
 * and scale, which are changed in place as events arrive, while Gui's capture keeps a drag going
 * between passes. The matrix version unpacks its matrix into those two values, runs the same code
 * and packs them again.
 */
#include "engine/gui/gui_exts.h"

#include <algorithm>
#include <glm/matrix.hpp>
#include <memory>

#include "engine/gui/event_exts.h"
#include "engine/gui/gui.h"
#include "engine/gui/matrix_utils.h"

namespace engine {

Texture2D* GUIExts::_whiteTexture = nullptr;

const Texture2D* GUIExts::whiteTexture() {
    if (_whiteTexture == nullptr) {
        // Built on the first call and kept until the program ends; callers get a pointer they must
        // not delete. White leaves the tint as the only colour.
        static Texture2D white{"white", 1, 1, {Color32{255, 255, 255, 255}}, 0};
        _whiteTexture = &white;
    }
    return _whiteTexture;
}

void GUIExts::FillRect(Rect rect, Color color) {
    if (Gui::Event().kind != GuiEventKind::Paint) return;
    const Color saved = Gui::Tint();
    // The fill is multiplied with the tint in force, so a half transparent colour under a half
    // transparent tint gives an alpha of 0.25. The old tint is put back for the controls that
    // follow.
    const Color tint{saved.r * color.r, saved.g * color.g, saved.b * color.b, saved.a * color.a};
    Gui::SetTint(tint);
    Gui::Picture(rect, whiteTexture());
    Gui::SetTint(saved);
}

void GUIExts::DrawRect(Rect rect, Color color) {
    const Vector2 topLeft(rect.x, rect.y), topRight(rect.XMax(), rect.y);
    const Vector2 bottomRight(rect.XMax(), rect.YMax()), bottomLeft(rect.x, rect.YMax());
    DrawLine(topLeft, topRight, color);
    DrawLine(topRight, bottomRight, color);
    DrawLine(bottomRight, bottomLeft, color);
    DrawLine(bottomLeft, topLeft, color);
}

void GUIExts::DrawLine(Vector2 a, Vector2 b, Color color) { Gui::Segment(a, b, color, 1.0f); }

// Cells come row by row, so cell (i, j) is at index j * xCount + i. A 100 by 60 rectangle at (0,
// 0) split 4 by 2 gives cells of 25 by 30, with index 5 at (25, 30).
std::vector<Rect> GUIExts::Separate(Rect mainRect, int xCount, int yCount) {
    std::vector<Rect> cells;
    if (xCount <= 0 || yCount <= 0) return cells;
    const float w = mainRect.width, h = mainRect.height;
    const float fx = static_cast<float>(xCount), fy = static_cast<float>(yCount);
    cells.reserve(static_cast<std::size_t>(xCount) * static_cast<std::size_t>(yCount));
    for (int j = 0; j < yCount; ++j) {
        for (int i = 0; i < xCount; ++i) {
            cells.push_back({mainRect.x + static_cast<float>(i) * w / fx,
                             mainRect.y + static_cast<float>(j) * h / fy, w / fx, h / fy});
        }
    }
    return cells;
}

namespace {
// Zooms by `factor` about `at` (local coordinates), keeping the texture point there in place,
// the new scale clamped to `limits`. False, with nothing written, when the scale stays the same.
bool ZoomAbout(Vector2 at, float factor, ScaleLimits limits, Vector2& offset, float& scale) {
    const float zoomed = std::clamp(scale * factor, limits.min, limits.max);
    if (zoomed == scale) return false;
    // Must use the old scale, which may not be zero. With at 100, offset 20 and scale 2 the point
    // is 40; a factor of 1.5 makes the scale 3 and the offset 100 - 120 = -20, and 40 * 3 - 20 is
    // 100 again.
    const Vector2 p = (at - offset) / scale;
    scale = zoomed;
    offset = at - p * scale;
    return true;
}
}  // namespace

void GUIExts::DrawTexture(Rect areaRect, Rect textureRect, const Texture2D* texture,
                          const Matrix4x4& coordSystem, Vector2& offset, float& scale,
                          ScaleLimits limits) {
    // The rectangle is drawn as given; a new offset or scale shows only when the caller derives
    // the next textureRect from it.
    Gui::Picture(textureRect, texture);
    Gui::MarkSolid(textureRect);
    const int id = Gui::NewId();  // passive: only ever held for a drag
    GuiEvent& e = Gui::MutableEvent();
    const Matrix4x4 inverse = glm::inverse(coordSystem);
    const auto toLocal = [&](Vector2 screen) {
        const Vector4 p = inverse * Vector4(screen, 0, 1);
        return Vector2(p.x, p.y);
    };
    // One finger drags like the secondary mouse button; the primary mouse button does not.
    const bool dragButton = e.touch ? e.button == 0 : e.button == 1;
    if (EventExts::IsMouseDown(e) && dragButton && areaRect.Contains(e.position)) {
        Gui::Capture(id);
        e.Take();
    } else if (EventExts::IsMouseDrag(e) && dragButton && Gui::Captured() == id) {
        // The fourth component is 0 here and 1 in toLocal, so a movement is scaled but not shifted
        // by coordSystem, which must be invertible. The area is not tested, so a drag continues
        // outside it.
        const Vector4 d = inverse * Vector4(e.delta, 0, 0);
        offset += Vector2(d.x, d.y);
        Gui::SetChanged(true);
        e.Take();
    } else if (EventExts::IsMouseUp(e) && dragButton && Gui::Captured() == id) {
        Gui::Capture(0);
        e.Take();
    } else if (EventExts::IsScrollWheel(e) && e.delta.y != 0 && areaRect.Contains(e.position)) {
        // Only the direction counts, not the number of notches; turning away from the user
        // multiplies by ZOOM_STEP.
        const float factor = e.delta.y < 0 ? ZOOM_STEP : 1.0f / ZOOM_STEP;
        if (ZoomAbout(toLocal(e.position), factor, limits, offset, scale)) Gui::SetChanged(true);
        e.Take();
    } else if (e.kind == GuiEventKind::Pinch && areaRect.Contains(e.position) && e.factor > 0) {
        if (ZoomAbout(toLocal(e.position), e.factor, limits, offset, scale)) {
            Gui::SetChanged(true);
        }
        e.Take();
    }
}

void GUIExts::DrawTexture(Rect areaRect, Rect rect, const Texture2D* texture, Matrix4x4& matrix) {
    const Vector3 position = MatrixUtils::GetPosition(matrix);
    Vector2 offset(position.x, position.y);
    // The x scale stands for both axes, and the matrix is rebuilt from it on every call, even when
    // nothing moved.
    float scale = MatrixUtils::GetScale(matrix).x;
    DrawTexture(areaRect, rect, texture, Matrix4x4(1.0f), offset, scale);
    matrix = MatrixUtils::Create(offset.x, offset.y, scale, scale);
}

}  // namespace engine

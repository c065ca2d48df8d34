#pragma once
// GUIExts: drawing helpers over the GUI: filled and outlined rectangles, lines, a grid of equal
// cells, and a texture view the player pans and zooms (the generator's island preview).

#include <limits>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture2d.h"

namespace engine {

// The scales a pan-and-zoom view may reach.
struct ScaleLimits {
    float min = 0.0f;
    float max = std::numeric_limits<float>::infinity();
};

class GUIExts {
public:
    static constexpr float ZOOM_STEP = 1.1f;  // per wheel notch

    static const Texture2D* whiteTexture();  // 1 x 1 white, made on first use

    static void FillRect(Rect rect, Color color);  // in the drawing pass only
    static void DrawRect(Rect rect, Color color);  // the outline: top, right, bottom, left
    static void DrawLine(Vector2 a, Vector2 b, Color color);
    // xCount x yCount equal cells of mainRect, row by row (y outer, x inner).
    static std::vector<Rect> Separate(Rect mainRect, int xCount, int yCount);

    // Draws texture over textureRect and lets the player move the view that `offset` and
    // `scale` describe (local = p * scale + offset, in the coordinates coordSystem maps to the
    // screen): the secondary button or one finger drags, the wheel or two fingers zoom about
    // the point under the pointer, within `limits` (a zoom the limits cut short stops at them,
    // still about that point; a sideways wheel is no zoom and is left to others). Only presses,
    // wheel turns and pinches inside areaRect count.
    static void DrawTexture(Rect areaRect, Rect textureRect, const Texture2D* texture,
                            const Matrix4x4& coordSystem, Vector2& offset, float& scale,
                            ScaleLimits limits = {});
    // The same with the view kept as one matrix (translation and x scale); written back.
    static void DrawTexture(Rect areaRect, Rect rect, const Texture2D* texture, Matrix4x4& matrix);

private:
    static Texture2D* _whiteTexture;
};

}  // namespace engine

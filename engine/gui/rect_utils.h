#pragma once
// RectUtils: rectangle arithmetic for GUI layouts.

#include "engine/core/math.h"

namespace engine {

class RectUtils {
public:
    // The same centre, the size grown by (dx, dy); negative values shrink it.
    static Rect ResizeAroundCenter(Rect rect, int dx, int dy) {
        const float fx = static_cast<float>(dx), fy = static_cast<float>(dy);
        return {rect.x - fx * 0.5f, rect.y - fy * 0.5f, rect.width + fx, rect.height + fy};
    }
    // The corner transformed as a point, the size as a vector.
    static Rect Mul(Rect rect, const Matrix4x4& matrix) {
        const Vector4 p = matrix * Vector4(rect.x, rect.y, 0, 1);
        const Vector4 s = matrix * Vector4(rect.width, rect.height, 0, 0);
        return {p.x, p.y, s.x, s.y};
    }
    static Rect Scale(Rect rect, Vector2 scale) {
        return {rect.x * scale.x, rect.y * scale.y, rect.width * scale.x, rect.height * scale.y};
    }
};

}  // namespace engine

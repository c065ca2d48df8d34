#pragma once
// Integer 2-vector: the plane counterpart of Vector3i, for points and sizes in whole units.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <string>

#include "engine/core/math.h"

namespace voxisle {

struct Vector2i {
    int x = 0, y = 0;

    static const Vector2i zero, one;
    static const Vector2i up, down, left, right;  // +y, -y, -x, +x

    constexpr Vector2i() = default;
    constexpr Vector2i(int vx, int vy) : x(vx), y(vy) {}

    static constexpr Vector2i Min(Vector2i a, Vector2i b);  // per component
    static constexpr Vector2i Max(Vector2i a, Vector2i b);  // per component
    static constexpr Vector2i Abs(Vector2i a);              // per component
    static Vector2i Floor(engine::Vector2 v);               // per component, towards -infinity
    static Vector2i Ceil(engine::Vector2 v);                // per component, towards +infinity
    static Vector2i Round(engine::Vector2 v);  // to nearest; halves to even: 2.5 -> 2, -2.5 -> -2

    constexpr Vector2i Mul(Vector2i factor) const;  // per-component product
    constexpr Vector2i Div(Vector2i factor) const;  // per-component quotient, truncated toward 0

    constexpr Vector2i operator+(Vector2i b) const;
    constexpr Vector2i operator-(Vector2i b) const;
    constexpr Vector2i operator*(int factor) const;
    constexpr Vector2i operator/(int divisor) const;  // truncated toward 0
    operator engine::Vector2() const;                 // the same components as floats

    friend constexpr bool operator==(Vector2i, Vector2i) = default;

    constexpr int GetHashCode() const;  // x ^ (y << 2)
    std::string ToString() const;       // "Vector2i(x y)"
};

inline constexpr Vector2i Vector2i::zero{0, 0};
inline constexpr Vector2i Vector2i::one{1, 1};
inline constexpr Vector2i Vector2i::up{0, 1};
inline constexpr Vector2i Vector2i::down{0, -1};
inline constexpr Vector2i Vector2i::left{-1, 0};
inline constexpr Vector2i Vector2i::right{1, 0};

constexpr Vector2i Vector2i::Min(Vector2i a, Vector2i b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}

constexpr Vector2i Vector2i::Max(Vector2i a, Vector2i b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

constexpr Vector2i Vector2i::Abs(Vector2i a) {
    return {a.x < 0 ? -a.x : a.x, a.y < 0 ? -a.y : a.y};
}

inline Vector2i Vector2i::Floor(engine::Vector2 v) {
    return {static_cast<int>(std::floor(v.x)), static_cast<int>(std::floor(v.y))};
}

inline Vector2i Vector2i::Ceil(engine::Vector2 v) {
    return {static_cast<int>(std::ceil(v.x)), static_cast<int>(std::ceil(v.y))};
}

// nearbyint follows the rounding mode, and nothing in the game leaves the default (to even).
inline Vector2i Vector2i::Round(engine::Vector2 v) {
    return {static_cast<int>(std::nearbyint(v.x)), static_cast<int>(std::nearbyint(v.y))};
}

constexpr Vector2i Vector2i::Mul(Vector2i factor) const { return {x * factor.x, y * factor.y}; }
constexpr Vector2i Vector2i::Div(Vector2i factor) const { return {x / factor.x, y / factor.y}; }

constexpr Vector2i Vector2i::operator+(Vector2i b) const { return {x + b.x, y + b.y}; }
constexpr Vector2i Vector2i::operator-(Vector2i b) const { return {x - b.x, y - b.y}; }
constexpr Vector2i Vector2i::operator*(int factor) const { return {x * factor, y * factor}; }
constexpr Vector2i Vector2i::operator/(int divisor) const { return {x / divisor, y / divisor}; }

inline Vector2i::operator engine::Vector2() const {
    return {static_cast<float>(x), static_cast<float>(y)};
}

constexpr int Vector2i::GetHashCode() const { return x ^ (y << 2); }

inline std::string Vector2i::ToString() const {
    return "Vector2i(" + std::to_string(x) + " " + std::to_string(y) + ")";
}

}  // namespace voxisle

template <>
struct std::hash<voxisle::Vector2i> {
    std::size_t operator()(voxisle::Vector2i v) const noexcept {
        return static_cast<std::size_t>(v.GetHashCode());
    }
};

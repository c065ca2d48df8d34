#pragma once
// Integer 3-vector: a cell in world coordinates (one unit per block edge) or a step between cells.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <string>

#include "engine/core/math.h"

namespace voxisle {

struct Vector3i {
    int x = 0, y = 0, z = 0;

    static const Vector3i zero, one;
    static const Vector3i forward, back, up, down, left, right;  // +z, -z, +y, -y, -x, +x
    // Neighbours are visited in this order (neighbour notification): keep it.
    static const std::array<Vector3i, 6> directions;  // left, right, back, forward, down, up

    constexpr Vector3i() = default;
    constexpr Vector3i(int vx, int vy, int vz = 0) : x(vx), y(vy), z(vz) {}  // (x, y) lies in z = 0

    static constexpr Vector3i Min(Vector3i a, Vector3i b);  // per component
    static constexpr Vector3i Max(Vector3i a, Vector3i b);  // per component
    static constexpr Vector3i Abs(Vector3i a);              // per component
    static Vector3i Floor(engine::Vector3 v);               // per component, towards -infinity
    static Vector3i Ceil(engine::Vector3 v);                // per component, towards +infinity
    static Vector3i Round(engine::Vector3 v);  // to nearest; halves to even: 2.5 -> 2, -2.5 -> -2

    constexpr Vector3i Mul(Vector3i factor) const;  // per-component product
    constexpr Vector3i Div(Vector3i factor) const;  // per-component quotient, truncated toward 0

    constexpr Vector3i operator-() const;
    constexpr Vector3i operator+(Vector3i b) const;
    constexpr Vector3i operator-(Vector3i b) const;
    constexpr Vector3i operator*(int factor) const;
    constexpr Vector3i operator/(int divisor) const;  // truncated toward 0: (-3, 3) / 2 = (-1, 1)
    operator engine::Vector3() const;                 // the same components as floats

    friend constexpr bool operator==(Vector3i, Vector3i) = default;

    constexpr int GetHashCode() const;  // x ^ (y << 2) ^ (z >> 2)
    std::string ToString() const;       // "Vector3i(x y z)"
};

inline constexpr Vector3i Vector3i::zero{0, 0, 0};
inline constexpr Vector3i Vector3i::one{1, 1, 1};
inline constexpr Vector3i Vector3i::forward{0, 0, 1};
inline constexpr Vector3i Vector3i::back{0, 0, -1};
inline constexpr Vector3i Vector3i::up{0, 1, 0};
inline constexpr Vector3i Vector3i::down{0, -1, 0};
inline constexpr Vector3i Vector3i::left{-1, 0, 0};
inline constexpr Vector3i Vector3i::right{1, 0, 0};
inline constexpr std::array<Vector3i, 6> Vector3i::directions{left, right, back, forward, down, up};

constexpr Vector3i Vector3i::Min(Vector3i a, Vector3i b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

constexpr Vector3i Vector3i::Max(Vector3i a, Vector3i b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

constexpr Vector3i Vector3i::Abs(Vector3i a) {
    return {a.x < 0 ? -a.x : a.x, a.y < 0 ? -a.y : a.y, a.z < 0 ? -a.z : a.z};
}

inline Vector3i Vector3i::Floor(engine::Vector3 v) {
    return {static_cast<int>(std::floor(v.x)), static_cast<int>(std::floor(v.y)),
            static_cast<int>(std::floor(v.z))};
}

inline Vector3i Vector3i::Ceil(engine::Vector3 v) {
    return {static_cast<int>(std::ceil(v.x)), static_cast<int>(std::ceil(v.y)),
            static_cast<int>(std::ceil(v.z))};
}

// nearbyint follows the rounding mode, and nothing in the game leaves the default (to even).
inline Vector3i Vector3i::Round(engine::Vector3 v) {
    return {static_cast<int>(std::nearbyint(v.x)), static_cast<int>(std::nearbyint(v.y)),
            static_cast<int>(std::nearbyint(v.z))};
}

constexpr Vector3i Vector3i::Mul(Vector3i factor) const {
    return {x * factor.x, y * factor.y, z * factor.z};
}

constexpr Vector3i Vector3i::Div(Vector3i factor) const {
    return {x / factor.x, y / factor.y, z / factor.z};
}

constexpr Vector3i Vector3i::operator-() const { return {-x, -y, -z}; }
constexpr Vector3i Vector3i::operator+(Vector3i b) const { return {x + b.x, y + b.y, z + b.z}; }
constexpr Vector3i Vector3i::operator-(Vector3i b) const { return {x - b.x, y - b.y, z - b.z}; }
constexpr Vector3i Vector3i::operator*(int factor) const {
    return {x * factor, y * factor, z * factor};
}
constexpr Vector3i Vector3i::operator/(int divisor) const {
    return {x / divisor, y / divisor, z / divisor};
}

inline Vector3i::operator engine::Vector3() const {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

constexpr int Vector3i::GetHashCode() const { return x ^ (y << 2) ^ (z >> 2); }

inline std::string Vector3i::ToString() const {
    return "Vector3i(" + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(z) +
           ")";
}

}  // namespace voxisle

template <>
struct std::hash<voxisle::Vector3i> {
    std::size_t operator()(voxisle::Vector3i v) const noexcept {
        return static_cast<std::size_t>(v.GetHashCode());
    }
};

#pragma once
// A cell inside one chunk, 0 ... 31 on each axis; three bytes, so meshes can tag vertices with it.

#include <cstdint>
#include <string>

#include "engine/core/math.h"
#include "world/vector3i.h"

namespace voxisle {

struct BlockPosition {
    std::int8_t x = 0, y = 0, z = 0;

    static const BlockPosition zero;

    constexpr BlockPosition() = default;
    // Each component truncated to 8 bits.
    constexpr BlockPosition(int bx, int by, int bz)
        : x(static_cast<std::int8_t>(bx)),
          y(static_cast<std::int8_t>(by)),
          z(static_cast<std::int8_t>(bz)) {}

    constexpr int ToIndex() const;                         // the packed block index
    static constexpr int ToIndex(int bx, int by, int bz);  // y + 32x + 1024z; caller keeps 0 ... 31
    constexpr bool Check() const;                          // all three in 0 ... 31
    static constexpr bool Check(int bx, int by, int bz);   // all three in 0 ... 31

    // Per component, wrapping at 8 bits without a range check: Check() afterwards if needed.
    constexpr BlockPosition operator+(Vector3i v) const;
    constexpr BlockPosition operator-(Vector3i v) const;
    explicit constexpr operator Vector3i() const;
    operator engine::Vector3() const;

    friend constexpr bool operator==(BlockPosition, BlockPosition) = default;

    std::string ToString() const;  // "BlockPosition: (x y z)"
};
static_assert(sizeof(BlockPosition) == 3);

inline constexpr BlockPosition BlockPosition::zero{};

constexpr int BlockPosition::ToIndex() const { return ToIndex(x, y, z); }
constexpr int BlockPosition::ToIndex(int bx, int by, int bz) { return by | (bx << 5) | (bz << 10); }

constexpr bool BlockPosition::Check() const { return Check(x, y, z); }
// One mask test covers x and y; a negative value has high bits set and fails it.
constexpr bool BlockPosition::Check(int bx, int by, int bz) {
    return ((bx | by) & 31) == (bx | by) && (bz & 31) == bz;
}

constexpr BlockPosition BlockPosition::operator+(Vector3i v) const {
    return {x + v.x, y + v.y, z + v.z};
}
constexpr BlockPosition BlockPosition::operator-(Vector3i v) const {
    return {x - v.x, y - v.y, z - v.z};
}

constexpr BlockPosition::operator Vector3i() const { return {x, y, z}; }

inline BlockPosition::operator engine::Vector3() const {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

inline std::string BlockPosition::ToString() const {
    return "BlockPosition: (" + std::to_string(x) + " " + std::to_string(y) + " " +
           std::to_string(z) + ")";
}

}  // namespace voxisle

#pragma once
// A chunk in the map's grid of 32 x 8 x 32 chunks; three bytes, like BlockPosition.

#include <cstdint>
#include <string>

#include "world/vector3i.h"

namespace voxisle {

struct ChunkPosition {
    std::int8_t x = 0, y = 0, z = 0;

    static const ChunkPosition zero;

    constexpr ChunkPosition() = default;
    // Each component truncated to 8 bits.
    constexpr ChunkPosition(int cx, int cy, int cz)
        : x(static_cast<std::int8_t>(cx)),
          y(static_cast<std::int8_t>(cy)),
          z(static_cast<std::int8_t>(cz)) {}

    constexpr int ToIndex() const;                         // the packed chunk index
    static constexpr int ToIndex(int cx, int cy, int cz);  // y + 8x + 256z; caller keeps the range
    constexpr bool Check() const;                          // x 0 ... 31, y 0 ... 7, z 0 ... 31
    static constexpr bool Check(int cx, int cy, int cz);   // x 0 ... 31, y 0 ... 7, z 0 ... 31

    // Per component, wrapping at 8 bits without a range check: Check() afterwards if needed.
    constexpr ChunkPosition operator+(Vector3i v) const;
    constexpr ChunkPosition operator-(Vector3i v) const;
    explicit constexpr operator Vector3i() const;

    friend constexpr bool operator==(ChunkPosition, ChunkPosition) = default;

    std::string ToString() const;  // "ChunkPosition: (x y z)"
};
static_assert(sizeof(ChunkPosition) == 3);

inline constexpr ChunkPosition ChunkPosition::zero{};

constexpr int ChunkPosition::ToIndex() const { return ToIndex(x, y, z); }
constexpr int ChunkPosition::ToIndex(int cx, int cy, int cz) { return cy | (cx << 3) | (cz << 8); }

constexpr bool ChunkPosition::Check() const { return Check(x, y, z); }
// A negative value has high bits set and fails its mask test.
constexpr bool ChunkPosition::Check(int cx, int cy, int cz) {
    return cx == (cx & 31) && cy == (cy & 7) && cz == (cz & 31);
}

constexpr ChunkPosition ChunkPosition::operator+(Vector3i v) const {
    return {x + v.x, y + v.y, z + v.z};
}
constexpr ChunkPosition ChunkPosition::operator-(Vector3i v) const {
    return {x - v.x, y - v.y, z - v.z};
}

constexpr ChunkPosition::operator Vector3i() const { return {x, y, z}; }

inline std::string ChunkPosition::ToString() const {
    return "ChunkPosition: (" + std::to_string(x) + " " + std::to_string(y) + " " +
           std::to_string(z) + ")";
}

}  // namespace voxisle

#pragma once
// The packed block index y + 32x + 1024z: a cell's place in its chunk's cell array. Hot loops
// test and move single components of it with a mask and an add, never unpacking the position.

#include <cstdint>
#include <string>

#include "world/block_position.h"

namespace voxisle {

// The layout both packed indices share: y in the lowest bits, then x, then z. Each test or
// setter is one mask operation, so it can run for every cell a hot loop visits.
template <int Y_BITS, int X_BITS, int Z_BITS>
struct PackedIndex {
    static constexpr int DY = 1;                        // one step along y
    static constexpr int DX = 1 << Y_BITS;              // one step along x
    static constexpr int DZ = 1 << (Y_BITS + X_BITS);   // one step along z
    static constexpr int Y_MASK = DX - DY;              // the bits of y
    static constexpr int X_MASK = DZ - DX;              // the bits of x
    static constexpr int Z_MASK = (DZ << Z_BITS) - DZ;  // the bits of z

    static constexpr int GetY(int index) { return index & Y_MASK; }
    static constexpr int ToXZ(int index) { return index >> Y_BITS; }  // the column: y dropped
    static constexpr int ToXYZ(int xz, int y = 0) { return y | (xz << Y_BITS); }  // ToXZ undone

    static constexpr bool IsMinX(int index) { return (index & X_MASK) == 0; }
    static constexpr bool IsMinY(int index) { return (index & Y_MASK) == 0; }
    static constexpr bool IsMinZ(int index) { return (index & Z_MASK) == 0; }
    static constexpr bool IsMaxX(int index) { return (index & X_MASK) == X_MASK; }
    static constexpr bool IsMaxY(int index) { return (index & Y_MASK) == Y_MASK; }
    static constexpr bool IsMaxZ(int index) { return (index & Z_MASK) == Z_MASK; }

    static constexpr int xMin(int index) { return index & ~X_MASK; }  // x set to 0
    static constexpr int yMin(int index) { return index & ~Y_MASK; }
    static constexpr int zMin(int index) { return index & ~Z_MASK; }
    static constexpr int xMax(int index) { return index | X_MASK; }  // x set to its maximum
    static constexpr int yMax(int index) { return index | Y_MASK; }
    static constexpr int zMax(int index) { return index | Z_MASK; }
};

struct BlockIndex : PackedIndex<5, 5, 5> {
    static constexpr BlockPosition ToPosition(int index);
    static std::string ToString(int index);  // "BlockIndex: (x y z)", each in 5 binary digits
    static std::string ToBinary(int v, int length);  // base 2, zero-padded to at least length
};
static_assert(BlockIndex::DY == 1 && BlockIndex::DX == 32 && BlockIndex::DZ == 1024);
static_assert(BlockIndex::Y_MASK == 0x1F && BlockIndex::X_MASK == 0x3E0 &&
              BlockIndex::Z_MASK == 0x7C00);

constexpr BlockPosition BlockIndex::ToPosition(int index) {
    return {(index & X_MASK) >> 5, index & Y_MASK, (index & Z_MASK) >> 10};
}

inline std::string BlockIndex::ToString(int index) {
    const BlockPosition p = ToPosition(index);
    return "BlockIndex: (" + ToBinary(p.x, 5) + " " + ToBinary(p.y, 5) + " " + ToBinary(p.z, 5) +
           ")";
}

// A negative v is written as its 32-bit two's complement.
inline std::string BlockIndex::ToBinary(int v, int length) {
    std::string digits;
    auto bits = static_cast<std::uint32_t>(v);
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + (bits & 1)));
        bits >>= 1;
    } while (bits != 0);
    while (static_cast<int>(digits.size()) < length) digits.insert(digits.begin(), '0');
    return digits;
}

}  // namespace voxisle

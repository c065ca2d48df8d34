#pragma once
// The packed chunk index y + 8x + 256z (0 ... 8191): a chunk's place in the map's chunk array,
// laid out like the block index so the same mask tests apply.

#include <string>

#include "world/block_index.h"
#include "world/chunk_position.h"

namespace voxisle {

struct ChunkIndex : PackedIndex<3, 5, 5> {
    static constexpr ChunkPosition ToPosition(int index);
    static std::string ToString(int index);  // "ChunkIndex: (x y z)" in 5, 3 and 5 binary digits
};
static_assert(ChunkIndex::DY == 1 && ChunkIndex::DX == 8 && ChunkIndex::DZ == 256);
static_assert(ChunkIndex::Y_MASK == 7 && ChunkIndex::X_MASK == 0xF8 &&
              ChunkIndex::Z_MASK == 0x1F00);

constexpr ChunkPosition ChunkIndex::ToPosition(int index) {
    return {(index & X_MASK) >> 3, index & Y_MASK, (index & Z_MASK) >> 8};
}

inline std::string ChunkIndex::ToString(int index) {
    const ChunkPosition p = ToPosition(index);
    return "ChunkIndex: (" + BlockIndex::ToBinary(p.x, 5) + " " + BlockIndex::ToBinary(p.y, 3) +
           " " + BlockIndex::ToBinary(p.z, 5) + ")";
}

}  // namespace voxisle

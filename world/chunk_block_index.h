#pragma once
// A cell named by its chunk index and its block index: the form in which lighting and meshing
// walk the world, stepping to a neighbour with a mask test and an add, even across chunk borders.

#include "world/block_index.h"
#include "world/chunk_index.h"

namespace voxisle {

struct ChunkBlockIndex {
    int chunk = 0, block = 0;

    constexpr ChunkBlockIndex() = default;
    constexpr ChunkBlockIndex(int chunkIndex, int blockIndex)
        : chunk(chunkIndex), block(blockIndex) {}

    constexpr bool Check() const;  // still on the map: chunk is not -1

    constexpr int GetWorldY() const;
    static constexpr int GetWorldY(int chunkIndex, int blockIndex);

    // The neighbour one cell along +x, -x, +y, -y, +z, -z, or (-1, -1) off the map. The input is
    // not checked: test Check() after each step (one step from (-1, -1) stays off the map).
    static constexpr ChunkBlockIndex AddX(int chunkIndex, int blockIndex);
    static constexpr ChunkBlockIndex SubX(int chunkIndex, int blockIndex);
    static constexpr ChunkBlockIndex AddY(int chunkIndex, int blockIndex);
    static constexpr ChunkBlockIndex SubY(int chunkIndex, int blockIndex);
    static constexpr ChunkBlockIndex AddZ(int chunkIndex, int blockIndex);
    static constexpr ChunkBlockIndex SubZ(int chunkIndex, int blockIndex);
    static constexpr ChunkBlockIndex AddX(ChunkBlockIndex index);
    static constexpr ChunkBlockIndex SubX(ChunkBlockIndex index);
    static constexpr ChunkBlockIndex AddY(ChunkBlockIndex index);
    static constexpr ChunkBlockIndex SubY(ChunkBlockIndex index);
    static constexpr ChunkBlockIndex AddZ(ChunkBlockIndex index);
    static constexpr ChunkBlockIndex SubZ(ChunkBlockIndex index);

    // One component of a packed index up or down by delta. At the component's end it wraps to the
    // other end instead and returns true, the carry or borrow the caller passes on.
    static constexpr bool Add(int& index, int delta, int mask);
    static constexpr bool Sub(int& index, int delta, int mask);

    friend constexpr bool operator==(ChunkBlockIndex, ChunkBlockIndex) = default;

private:
    static const ChunkBlockIndex wrong;  // (-1, -1), the result of stepping off the map

    using Primitive = bool (*)(int&, int, int);
    // A carry out of the block moves the chunk; a carry out of the chunk leaves the map.
    template <Primitive STEP, int BLOCK_DELTA, int BLOCK_MASK, int CHUNK_DELTA, int CHUNK_MASK>
    static constexpr ChunkBlockIndex Step(int chunkIndex, int blockIndex);
};

inline constexpr ChunkBlockIndex ChunkBlockIndex::wrong{-1, -1};

constexpr bool ChunkBlockIndex::Check() const { return chunk != -1; }

constexpr int ChunkBlockIndex::GetWorldY() const { return GetWorldY(chunk, block); }
constexpr int ChunkBlockIndex::GetWorldY(int chunkIndex, int blockIndex) {
    return BlockIndex::GetY(blockIndex) | (ChunkIndex::GetY(chunkIndex) << 5);
}

constexpr bool ChunkBlockIndex::Add(int& index, int delta, int mask) {
    if ((index & mask) == mask) {
        index -= mask;
        return true;
    }
    index += delta;
    return false;
}

constexpr bool ChunkBlockIndex::Sub(int& index, int delta, int mask) {
    if ((index & mask) == 0) {
        index += mask;
        return true;
    }
    index -= delta;
    return false;
}

template <ChunkBlockIndex::Primitive STEP, int BLOCK_DELTA, int BLOCK_MASK, int CHUNK_DELTA,
          int CHUNK_MASK>
constexpr ChunkBlockIndex ChunkBlockIndex::Step(int chunkIndex, int blockIndex) {
    if (STEP(blockIndex, BLOCK_DELTA, BLOCK_MASK) && STEP(chunkIndex, CHUNK_DELTA, CHUNK_MASK)) {
        return wrong;
    }
    return {chunkIndex, blockIndex};
}

constexpr ChunkBlockIndex ChunkBlockIndex::AddX(int chunkIndex, int blockIndex) {
    return Step<Add, BlockIndex::DX, BlockIndex::X_MASK, ChunkIndex::DX, ChunkIndex::X_MASK>(
        chunkIndex, blockIndex);
}
constexpr ChunkBlockIndex ChunkBlockIndex::SubX(int chunkIndex, int blockIndex) {
    return Step<Sub, BlockIndex::DX, BlockIndex::X_MASK, ChunkIndex::DX, ChunkIndex::X_MASK>(
        chunkIndex, blockIndex);
}
constexpr ChunkBlockIndex ChunkBlockIndex::AddY(int chunkIndex, int blockIndex) {
    return Step<Add, BlockIndex::DY, BlockIndex::Y_MASK, ChunkIndex::DY, ChunkIndex::Y_MASK>(
        chunkIndex, blockIndex);
}
constexpr ChunkBlockIndex ChunkBlockIndex::SubY(int chunkIndex, int blockIndex) {
    return Step<Sub, BlockIndex::DY, BlockIndex::Y_MASK, ChunkIndex::DY, ChunkIndex::Y_MASK>(
        chunkIndex, blockIndex);
}
constexpr ChunkBlockIndex ChunkBlockIndex::AddZ(int chunkIndex, int blockIndex) {
    return Step<Add, BlockIndex::DZ, BlockIndex::Z_MASK, ChunkIndex::DZ, ChunkIndex::Z_MASK>(
        chunkIndex, blockIndex);
}
constexpr ChunkBlockIndex ChunkBlockIndex::SubZ(int chunkIndex, int blockIndex) {
    return Step<Sub, BlockIndex::DZ, BlockIndex::Z_MASK, ChunkIndex::DZ, ChunkIndex::Z_MASK>(
        chunkIndex, blockIndex);
}

constexpr ChunkBlockIndex ChunkBlockIndex::AddX(ChunkBlockIndex i) {
    return AddX(i.chunk, i.block);
}
constexpr ChunkBlockIndex ChunkBlockIndex::SubX(ChunkBlockIndex i) {
    return SubX(i.chunk, i.block);
}
constexpr ChunkBlockIndex ChunkBlockIndex::AddY(ChunkBlockIndex i) {
    return AddY(i.chunk, i.block);
}
constexpr ChunkBlockIndex ChunkBlockIndex::SubY(ChunkBlockIndex i) {
    return SubY(i.chunk, i.block);
}
constexpr ChunkBlockIndex ChunkBlockIndex::AddZ(ChunkBlockIndex i) {
    return AddZ(i.chunk, i.block);
}
constexpr ChunkBlockIndex ChunkBlockIndex::SubZ(ChunkBlockIndex i) {
    return SubZ(i.chunk, i.block);
}

}  // namespace voxisle

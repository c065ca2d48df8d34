#pragma once
// Conversions from world coordinates (x 0 ... 1023, y 0 ... 255, z 0 ... 1023) to chunk and
// block positions and indices. None checks its input: call Check first where it may be off the map.

#include "world/block_position.h"
#include "world/chunk_block_index.h"
#include "world/chunk_position.h"
#include "world/vector3i.h"

namespace voxisle {

// A chunk is 32 cells on every axis: the high bits of a coordinate name the chunk, the low five
// the cell inside it.
struct WorldPosition {
    static constexpr ChunkPosition ToChunkPosition(int x, int y, int z);
    static constexpr ChunkPosition ToChunkPosition(Vector3i p);
    static constexpr int ToChunkIndex(int x, int y, int z);
    static constexpr int ToChunkIndex(Vector3i p);
    static constexpr BlockPosition ToBlockPosition(int x, int y, int z);
    static constexpr BlockPosition ToBlockPosition(Vector3i p);
    static constexpr int ToBlockIndex(int x, int y, int z);
    static constexpr int ToBlockIndex(Vector3i p);
    static constexpr ChunkBlockIndex ToChunkAndBlockIndex(int x, int y, int z);
    static constexpr ChunkBlockIndex ToChunkAndBlockIndex(Vector3i p);
    static constexpr void ToChunkAndBlockY(int worldY, int& chunkY, int& blockY);

    static constexpr Vector3i ToWorldPosition(ChunkPosition c, BlockPosition b);
    static constexpr int ToWorldY(int chunkY, int blockY);

    static constexpr bool Check(int x, int y, int z);  // on the map
    static constexpr bool Check(Vector3i p);           // on the map
};

constexpr ChunkPosition WorldPosition::ToChunkPosition(int x, int y, int z) {
    return {x >> 5, y >> 5, z >> 5};
}
constexpr ChunkPosition WorldPosition::ToChunkPosition(Vector3i p) {
    return ToChunkPosition(p.x, p.y, p.z);
}

constexpr int WorldPosition::ToChunkIndex(int x, int y, int z) {
    return ChunkPosition::ToIndex(x >> 5, y >> 5, z >> 5);
}
constexpr int WorldPosition::ToChunkIndex(Vector3i p) { return ToChunkIndex(p.x, p.y, p.z); }

constexpr BlockPosition WorldPosition::ToBlockPosition(int x, int y, int z) {
    return {x & 31, y & 31, z & 31};
}
constexpr BlockPosition WorldPosition::ToBlockPosition(Vector3i p) {
    return ToBlockPosition(p.x, p.y, p.z);
}

constexpr int WorldPosition::ToBlockIndex(int x, int y, int z) {
    return BlockPosition::ToIndex(x & 31, y & 31, z & 31);
}
constexpr int WorldPosition::ToBlockIndex(Vector3i p) { return ToBlockIndex(p.x, p.y, p.z); }

constexpr ChunkBlockIndex WorldPosition::ToChunkAndBlockIndex(int x, int y, int z) {
    return {ToChunkIndex(x, y, z), ToBlockIndex(x, y, z)};
}
constexpr ChunkBlockIndex WorldPosition::ToChunkAndBlockIndex(Vector3i p) {
    return ToChunkAndBlockIndex(p.x, p.y, p.z);
}

constexpr void WorldPosition::ToChunkAndBlockY(int worldY, int& chunkY, int& blockY) {
    chunkY = worldY >> 5;
    blockY = worldY & 31;
}

constexpr Vector3i WorldPosition::ToWorldPosition(ChunkPosition c, BlockPosition b) {
    return {32 * c.x + b.x, 32 * c.y + b.y, 32 * c.z + b.z};
}

constexpr int WorldPosition::ToWorldY(int chunkY, int blockY) { return blockY | (chunkY << 5); }

// A negative coordinate has high bits set and fails its mask test.
constexpr bool WorldPosition::Check(int x, int y, int z) {
    return (x & 1023) == x && (y & 255) == y && (z & 1023) == z;
}
constexpr bool WorldPosition::Check(Vector3i p) { return Check(p.x, p.y, p.z); }

}  // namespace voxisle

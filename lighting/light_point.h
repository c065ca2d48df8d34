#pragma once
// LightPoint: one step of a light flood, the cell reached, the way the light travelled to reach
// it and the level the cell passes on.

#include <cstdint>

#include "world/chunk_block_index.h"
#include "world/cube_side.h"
#include "world/world_position.h"

namespace voxisle {

struct LightPoint {
    ChunkBlockIndex index;           // the cell
    CubeSide dir = CubeSide::Front;  // the step that reached it (Right after a step along +x)
    std::uint8_t light = 0;          // the level the cell passes on

    constexpr LightPoint() = default;
    constexpr LightPoint(ChunkBlockIndex cell, CubeSide direction, std::uint8_t level)
        : index(cell), dir(direction), light(level) {}
    // The cell at a world position, which must be on the map.
    constexpr LightPoint(int x, int y, int z, CubeSide direction, std::uint8_t level)
        : LightPoint(WorldPosition::ToChunkAndBlockIndex(x, y, z), direction, level) {}

    friend constexpr bool operator==(LightPoint, LightPoint) = default;
};

}  // namespace voxisle

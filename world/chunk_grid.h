#pragma once
// ChunkGrid: the size of the grid of chunks that makes up the world (32 x 8 x 32).

namespace voxisle {

struct ChunkGrid {
    static constexpr int X_BITS = 5, Y_BITS = 3, Z_BITS = 5;
    static constexpr int X_SIZE = 32, Y_SIZE = 8, Z_SIZE = 32;
    static constexpr int X_MASK = 31, Y_MASK = 7, Z_MASK = 31;
    static constexpr int X_MAX = 31, Y_MAX = 7, Z_MAX = 31;
    static constexpr int ARRAY_SIZE = 8192;
};

}  // namespace voxisle

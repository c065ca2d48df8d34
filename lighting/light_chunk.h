#pragma once
// LightChunk: the light levels of one chunk's cells for one light field, indexed like the
// chunk's cells (block index). Created dark.

#include <array>
#include <cstdint>

#include "world/chunk.h"

namespace voxisle {

struct LightChunk {
    std::array<std::uint8_t, Chunk::ARRAY_SIZE> lights{};
};

}  // namespace voxisle

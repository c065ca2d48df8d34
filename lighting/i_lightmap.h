#pragma once
// ILightmap: a light field of levels 0 ... 15 per cell, as the flood fills see it. They offer
// light to a cell, take it away, and read what a cell holds.

#include <cstdint>

#include "world/chunk_block_index.h"

namespace voxisle {

class ILightmap {
public:
    static constexpr int MAX_LIGHT = 15;  // full light; 0 is dark

    // Light of level `light` arriving from a neighbour. `light` becomes the level left after
    // entering the cell (when anything is left); true when that raised the cell's level.
    virtual bool SetMaxLight(ChunkBlockIndex index, std::uint8_t& light) = 0;
    // Removal of `light` spreading through the cell. True when the cell was cleared; `light` is
    // then its former level, else the level the cell keeps (0 when dark).
    virtual bool RemoveLight(ChunkBlockIndex index, std::uint8_t& light) = 0;
    virtual int GetLight(ChunkBlockIndex index) const = 0;  // the level of a cell on the map

protected:
    ~ILightmap() = default;  // owners delete a light map as its own type, never as this
};

}  // namespace voxisle

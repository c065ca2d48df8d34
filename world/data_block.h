#pragma once
// DataBlock: the two-byte cell of the world, a block kind id and eight bits of per-cell state.

#include <cstdint>
#include <string>

#include "world/block_direction.h"
#include "world/catalogue_tables.h"

namespace voxisle {

class Block;

struct DataBlock {
    std::uint8_t blockID = 0;  // id of the kind in the catalogue; 0 is the empty cell
    std::uint8_t data = 0;     // bits 0-1 direction, 2-4 door state, 5-7 unused

    constexpr DataBlock() = default;
    constexpr DataBlock(int id, std::uint8_t dataBits)
        : blockID(static_cast<std::uint8_t>(id)), data(dataBits) {}  // the id keeps its low 8 bits
    explicit DataBlock(const Block* block);                          // data 0 (Forward)
    DataBlock(const Block* block, BlockDirection direction);
    DataBlock(const Block* block, std::uint8_t dataBits);

    // Catalogue queries, read from the installed tables; an id no kind has reads as empty.
    Block* GetBlock() const { return CatalogueTables::kinds[blockID]; }  // the kind; null if empty
    void SetBlock(const Block* block);  // the id of the kind (0 for null); data unchanged
    int GetGlow() const;                // light level the kind emits; 0 when empty
    bool IsAlpha() const { return CatalogueTables::alpha[blockID] != 0; }  // light, sight pass
    bool IsSolid() const;  // the kind blocks movement; false when empty
    bool IsFluid() const { return CatalogueTables::fluid[blockID] != 0; }  // the kind is a fluid
    int GetOpaque() const { return CatalogueTables::opacity[blockID]; }  // entering costs 1, 2, 15
    std::string ToString() const;  // the kind's name, "Null" when empty

    constexpr bool IsEmpty() const { return blockID == 0; }
    constexpr BlockDirection GetDirection() const { return static_cast<BlockDirection>(data & 3); }
    // Stores the direction as the whole data byte, so door bits are cleared.
    constexpr void SetDirection(BlockDirection direction) {
        data = static_cast<std::uint8_t>(direction);
    }
    constexpr bool GetBit(int mask) const { return (data & mask) == mask; }
    constexpr void SetBit(int mask, bool set) {
        data = static_cast<std::uint8_t>(set ? (data | mask) : (data & ~mask));
    }
    constexpr void ToggleBit(int mask) { data = static_cast<std::uint8_t>(data ^ mask); }

    // The cell as one 16-bit word (id in the low byte), the form chunks store atomically.
    constexpr std::uint16_t Pack() const {
        return static_cast<std::uint16_t>(blockID | (data << 8));
    }
    static constexpr DataBlock Unpack(std::uint16_t word) {
        return DataBlock(word & 0xFF, static_cast<std::uint8_t>(word >> 8));
    }

    friend constexpr bool operator==(DataBlock, DataBlock) = default;
};

static_assert(sizeof(DataBlock) == 2, "a cell is two bytes");

}  // namespace voxisle

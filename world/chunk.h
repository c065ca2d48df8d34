#pragma once
// Chunk: 32 x 32 x 32 cells of the world with their place in the chunk grid and their renderer.
// Cells are read by mesh workers while the main thread writes them, so each cell is accessed as
// one relaxed 16-bit atomic: a reader sees the old or the new cell, never a mix. Every write also
// keeps the count of the chunk's glowing cells and marks the columns they are in, so that the
// glow pass reads only those columns. A deleted chunk's storage is kept for the next chunk made, so
// a new world reuses the last one's memory.

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/core/platform.h"
#include "world/block_position.h"
#include "world/catalogue_tables.h"
#include "world/chunk_block_index.h"
#include "world/chunk_position.h"
#include "world/data_block.h"
#include "world/vector3i.h"

namespace voxisle {

class ChunkRendererBase;
class Map;

class Chunk {
public:
    static constexpr int X_BITS = 5, Y_BITS = 5, Z_BITS = 5;
    static constexpr int X_SIZE = 32, Y_SIZE = 32, Z_SIZE = 32;
    static constexpr int X_MASK = 31, Y_MASK = 31, Z_MASK = 31;
    static constexpr int X_MAX = 31, Y_MAX = 31, Z_MAX = 31;
    static constexpr int ARRAY_SIZE = 32768;
    static inline const Vector3i SIZE{32, 32, 32};

    const ChunkPosition position;  // place in the chunk grid
    const int index;               // position.ToIndex(), the slot in the map
    const Map* const map;  // the map whose slot holds this chunk; null for a chunk of its own
    ChunkRendererBase* chunkRenderer = nullptr;  // draws this chunk; lives under the map's object

    // Empty cells (one memset: no other thread can reach the chunk before it is published), no
    // renderer yet; neighbours across a border are read from `owner`.
    explicit Chunk(ChunkPosition pos, const Map* owner = nullptr);
    Chunk(const Chunk&) = delete;
    Chunk& operator=(const Chunk&) = delete;

    // Storage from the chunks deleted before, else from the heap; deleting keeps it for them.
    static void* operator new(std::size_t size);
    static void operator delete(void* storage, std::size_t size);

    DataBlock GetBlock(int blockIndex) const {
        return DataBlock::Unpack(engine::LoadRelaxed(blocks[blockIndex]));
    }
    DataBlock GetBlock(BlockPosition pos) const { return GetBlock(pos.ToIndex()); }
    DataBlock GetBlock(int x, int y, int z) const {
        return GetBlock(BlockPosition::ToIndex(x, y, z));
    }

    // Stores the cell and nothing else but the glow count: no hooks, light or dirty marks. Main
    // thread only (the count is plain); mesh workers may read the cells meanwhile. A write that
    // neither puts nor takes a glowing kind, nearly every write, costs one table test more.
    void SetBlock(int blockIndex, DataBlock block) {
        const std::uint8_t before =
            DataBlock::Unpack(engine::LoadRelaxed(blocks[blockIndex])).blockID;
        engine::StoreRelaxed(blocks[blockIndex], block.Pack());
        const int gone = CatalogueTables::glow[before] != 0,
                  added = CatalogueTables::glow[block.blockID] != 0;
        if ((gone | added) != 0) CountGlow(blockIndex, added - gone);
    }
    void SetBlock(BlockPosition pos, DataBlock block) { SetBlock(pos.ToIndex(), block); }
    void SetBlock(int x, int y, int z, DataBlock block) {
        SetBlock(BlockPosition::ToIndex(x, y, z), block);
    }

    // How many cells hold a kind that glows, by the installed catalogue. Main thread only;
    // counted again from the cells after the catalogue changed.
    int GlowingCells() const {
        if (glowSerial != CatalogueTables::serial) CountGlowingCells();
        return glowingCells;
    }
    // Bit (column & 31) of word (column >> 5) set for each column (BlockIndex::ToXZ) that may hold
    // a glowing cell: every column that does, and maybe columns that did since they were last
    // found without any (by a count after the catalogue changed, or ForgetGlowColumns). Main
    // thread only.
    using GlowColumns = std::array<std::uint32_t, 32>;
    const GlowColumns& GetGlowColumns() const {
        GlowingCells();
        return glowColumns;
    }
    void ForgetGlowColumns(const GlowColumns& without);  // clears the columns found without any

    // The six neighbours of a cell, reaching into the adjacent chunk of its map across a border;
    // the empty cell outside the world, without a map or where that chunk does not exist.
    DataBlock GetFrontBlock(int blockIndex) const {
        return Neighbor(ChunkBlockIndex::AddZ(index, blockIndex));
    }
    DataBlock GetBackBlock(int blockIndex) const {
        return Neighbor(ChunkBlockIndex::SubZ(index, blockIndex));
    }
    DataBlock GetRightBlock(int blockIndex) const {
        return Neighbor(ChunkBlockIndex::AddX(index, blockIndex));
    }
    DataBlock GetLeftBlock(int blockIndex) const {
        return Neighbor(ChunkBlockIndex::SubX(index, blockIndex));
    }
    DataBlock GetTopBlock(int blockIndex) const {
        return Neighbor(ChunkBlockIndex::AddY(index, blockIndex));
    }
    DataBlock GetBottomBlock(int blockIndex) const {
        return Neighbor(ChunkBlockIndex::SubY(index, blockIndex));
    }

private:
    // Inside this chunk the neighbour is a plain array read; only border cells leave it.
    // (The mask is free and tells the optimiser that a step inside the chunk stays in its array.)
    DataBlock Neighbor(ChunkBlockIndex n) const {
        return n.chunk == index ? GetBlock(n.block & (ARRAY_SIZE - 1)) : NeighborInOtherChunk(n);
    }
    DataBlock NeighborInOtherChunk(ChunkBlockIndex n) const;

    // Only ever read and written as relaxed atomics (engine::LoadRelaxed, StoreRelaxed), but
    // for the memset of a chunk no other thread can reach.
    mutable std::uint16_t blocks[ARRAY_SIZE];
    void CountGlow(int blockIndex, int delta) {
        glowingCells += delta;
        glowColumns[static_cast<std::size_t>(blockIndex >> 10)] |= 1u << ((blockIndex >> 5) & 31);
    }
    void CountGlowingCells() const;

    mutable int glowingCells = 0;
    mutable GlowColumns glowColumns{};
    mutable std::uint32_t glowSerial;  // the catalogue's serial glowingCells was counted under
};

}  // namespace voxisle

#pragma once
// Chunk: 32 x 32 x 32 cells of the world with their place in the chunk grid and their renderer.
// Cells are read by mesh workers while the main thread writes them, so each cell is accessed as
// one relaxed 16-bit atomic: a reader sees the old or the new cell, never a mix (a chunk not yet
// published may be filled with plain stores). Every write also keeps what the whole-map light
// needs of the cells: each column's light masks, the count of glowing cells and the columns they
// are in, so that the light reads bits instead of cells and the glow pass reads only those
// columns. A deleted chunk's storage is kept for the next chunk made, so a new world reuses the
// last one's memory.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/core/platform.h"
#include "world/block_position.h"
#include "world/catalogue_tables.h"
#include "world/chunk_block_index.h"
#include "world/chunk_position.h"
#include "world/column_light.h"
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

    // Stores the cell and keeps the chunk's light masks and glow count: no hooks, light or dirty
    // marks. Main thread only (what the chunk keeps is plain); mesh workers may read the cells
    // meanwhile. A write that keeps the kind's light bits, as most writes do, costs one table
    // test more.
    void SetBlock(int blockIndex, DataBlock block) {
        const std::uint8_t flips = Store(blockIndex, block);
        if (flips != 0) Flip(blockIndex, flips);
    }
    // Asks the cache for what SetBlock(blockIndex, ...) touches, the cell and its column's light
    // masks, ahead of the write: a hint, which changes nothing.
    void PrefetchForWrite(int blockIndex) const {
        __builtin_prefetch(blocks + blockIndex, 1);
        __builtin_prefetch(&lightMasks[static_cast<std::size_t>(blockIndex >> Y_BITS)], 1);
    }
    void SetBlock(BlockPosition pos, DataBlock block) { SetBlock(pos.ToIndex(), block); }
    void SetBlock(int x, int y, int z, DataBlock block) {
        SetBlock(BlockPosition::ToIndex(x, y, z), block);
    }
    // The light masks of a run of cells (bit k for cells[k]; at most 32) and whether one glows.
    struct RunLight {
        ColumnLight masks;
        bool glows = false;
    };
    static RunLight LightOf(std::span<const DataBlock> cells);
    // Stores cells[k] at blockIndex + k, a run up one column (it must not leave the column), as
    // SetBlock each does, with the column's masks changed once; `light` is LightOf(cells), which
    // a caller writing the same runs again and again works out once.
    void SetRun(int blockIndex, std::span<const DataBlock> cells, const RunLight& light) {
        WriteRun<true>(blockIndex, cells, light);
    }
    // As SetRun, into a chunk no other thread can reach yet (one that Map::CreateChunk hands to
    // its fill before publishing it): plain stores, which the compiler may merge into wide ones.
    void FillRun(int blockIndex, std::span<const DataBlock> cells, const RunLight& light) {
        WriteRun<false>(blockIndex, cells, light);
    }
    void SetRun(int blockIndex, std::span<const DataBlock> cells) {
        SetRun(blockIndex, cells, LightOf(cells));
    }

    // The light masks of every column (by BlockIndex::ToXZ), by the installed catalogue. Main
    // thread only; worked out again from the cells after the catalogue changed.
    using LightMasks = std::array<ColumnLight, X_SIZE * Z_SIZE>;
    const LightMasks& GetLightMasks() const {
        Refresh();
        return lightMasks;
    }
    // How many cells hold a kind that glows, as the masks.
    int GlowingCells() const {
        Refresh();
        return glowingCells;
    }
    // Bit (column & 31) of word (column >> 5) set for each column (BlockIndex::ToXZ) that may hold
    // a glowing cell: every column that does, and maybe columns that did since they were last
    // found without any (when the catalogue changed, or by ForgetGlowColumns). Main thread only.
    using GlowColumns = std::array<std::uint32_t, 32>;
    const GlowColumns& GetGlowColumns() const {
        Refresh();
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
    // for the memset and the FillRun stores of a chunk no other thread can reach.
    mutable std::uint16_t blocks[ARRAY_SIZE];
    // Stores the cell; returns the light bits (CatalogueTables::light) that differ between the
    // cell's kind before and after.
    std::uint8_t Store(int blockIndex, DataBlock block) {
        const std::uint8_t before =
            DataBlock::Unpack(engine::LoadRelaxed(blocks[blockIndex])).blockID;
        engine::StoreRelaxed(blocks[blockIndex], block.Pack());
        return CatalogueTables::light[before] ^ CatalogueTables::light[block.blockID];
    }
    void Flip(int blockIndex, std::uint8_t flips) {
        lightMasks[static_cast<std::size_t>(blockIndex >> Y_BITS)].Flip(1u << (blockIndex & Y_MASK),
                                                                        flips);
        if ((flips & CatalogueTables::LIGHT_GLOWS) != 0) CountGlow(blockIndex);
    }
    void SetCells(int blockIndex, std::span<const DataBlock> cells);  // SetBlock each
    // SetRun and FillRun: the cells as one relaxed atomic store each where other threads may
    // read them (SHARED), else as plain stores.
    template <bool SHARED>
    void WriteRun(int blockIndex, std::span<const DataBlock> cells, const RunLight& light) {
        const auto column = static_cast<std::size_t>(blockIndex >> Y_BITS);
        if ((glowColumns[column >> 5] >> (column & 31) & 1) != 0 || light.glows) {
            SetCells(blockIndex, cells);
            return;
        }
        // No glowing cell in the column before or in the run: the run's masks replace the
        // column's bits over the run as a whole.
        std::uint16_t* run = blocks + blockIndex;
        for (std::size_t k = 0; k < cells.size(); ++k) {
            if constexpr (SHARED) {
                engine::StoreRelaxed(run[k], cells[k].Pack());
            } else {
                run[k] = cells[k].Pack();
            }
        }
        const int y0 = blockIndex & Y_MASK;
        const auto bits = static_cast<std::uint32_t>((std::uint64_t{1} << cells.size()) - 1) << y0;
        ColumnLight& masks = lightMasks[column];
        masks.stops = (masks.stops & ~bits) | light.masks.stops << y0;
        masks.fluid = (masks.fluid & ~bits) | light.masks.fluid << y0;
        masks.dim = (masks.dim & ~bits) | light.masks.dim << y0;
    }
    // The cell at blockIndex began or stopped glowing.
    void CountGlow(int blockIndex);
    void Refresh() const {
        if (tablesSerial != CatalogueTables::serial) Recount();
    }
    void Recount() const;  // everything kept, from the cells

    // Kept for the catalogue of serial tablesSerial; mutable, as a reader brings them up to date.
    mutable LightMasks lightMasks;
    mutable int glowingCells = 0;
    mutable GlowColumns glowColumns{};
    mutable std::uint32_t tablesSerial;
};

}  // namespace voxisle

/*
 * Recycles chunk storage and keeps the light summary of a chunk in step with its cells. Single
 * writes adjust the masks and the glow count by what changed, while Recount rebuilds them from the
 * cells once the catalogue's serial has moved on. Neighbour reads that leave the chunk go through
 * its map.
 */
#include "world/chunk.h"

#include <cstring>
#include <mutex>
#include <new>
#include <vector>

#include "world/map.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define VOXISLE_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define VOXISLE_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define VOXISLE_POISON(p, n) static_cast<void>(0)
#define VOXISLE_UNPOISON(p, n) static_cast<void>(0)
#endif

namespace voxisle {

namespace {

// The storage of deleted chunks. Never destroyed, so a chunk deleted late in the exit still
// finds it; a kept block is poisoned under the address sanitizer, so a stale pointer into it
// is still caught.
struct SpareStorage {
    std::mutex mutex;
    std::vector<void*> blocks;

    static SpareStorage& Get() {
        static auto* spares = new SpareStorage;
        return *spares;
    }
};

}  // namespace

// Only requests of exactly one Chunk use the spares, since a kept block has just that size; others
// go to the heap.
void* Chunk::operator new(std::size_t size) {
    if (size == sizeof(Chunk)) {
        SpareStorage& spares = SpareStorage::Get();
        const std::lock_guard lock(spares.mutex);
        if (!spares.blocks.empty()) {
            void* storage = spares.blocks.back();
            spares.blocks.pop_back();
            VOXISLE_UNPOISON(storage, sizeof(Chunk));
            return storage;
        }
    }
    return ::operator new(size);
}

void Chunk::operator delete(void* storage, std::size_t size) {
    if (storage == nullptr) return;
    if (size != sizeof(Chunk)) {
        ::operator delete(storage);
        return;
    }
    SpareStorage& spares = SpareStorage::Get();
    const std::lock_guard lock(spares.mutex);
    // Poisoned while the lock is held, so another thread cannot take the block and then have it
    // poisoned in use.
    VOXISLE_POISON(storage, sizeof(Chunk));
    spares.blocks.push_back(storage);
}

Chunk::Chunk(ChunkPosition pos, const Map* owner)
    : position(pos), index(pos.ToIndex()), map(owner), tablesSerial(CatalogueTables::serial) {
    std::memset(blocks, 0, sizeof(blocks));
    lightMasks.fill({});
}

Chunk::RunLight Chunk::LightOf(std::span<const DataBlock> cells) {
    RunLight light;
    // Stops at 32 cells, as a mask has 32 bits and a larger shift would be undefined.
    for (std::size_t k = 0; k < cells.size() && k < Y_SIZE; ++k) {
        const std::uint8_t bits = CatalogueTables::light[cells[k].blockID];
        light.masks.Flip(1u << k, bits);
        light.glows = light.glows || (bits & CatalogueTables::LIGHT_GLOWS) != 0;
    }
    return light;
}

// WriteRun comes here when glow may be involved, because the count must then change cell by cell.
void Chunk::SetCells(int blockIndex, std::span<const DataBlock> cells) {
    for (std::size_t k = 0; k < cells.size(); ++k) {
        SetBlock(blockIndex + static_cast<int>(k), cells[k]);
    }
}

// Must run after the cell is stored, as it reads the new kind. The column's bit is set but not
// cleared here, since another cell in the column may still glow. Cell 1100 lies in column 34,
// which is bit 2 of word 1.
void Chunk::CountGlow(int blockIndex) {
    const bool glows = CatalogueTables::glow[GetBlock(blockIndex).blockID] != 0;
    glowingCells += glows ? 1 : -1;
    if (glows)
        glowColumns[static_cast<std::size_t>(blockIndex >> 10)] |= 1u << ((blockIndex >> 5) & 31);
}

// A column's 32 cells are contiguous, y lowest, so each mask fills from one run of the array.
void Chunk::Recount() const {
    glowingCells = 0;
    glowColumns.fill(0);
    for (std::size_t column = 0; column < lightMasks.size(); ++column) {
        ColumnLight masks;
        const int base = static_cast<int>(column) << Y_BITS;
        for (int y = 0; y < Y_SIZE; ++y) {
            const std::uint8_t bits = CatalogueTables::light[GetBlock(base + y).blockID];
            masks.Flip(1u << y, bits);
            if ((bits & CatalogueTables::LIGHT_GLOWS) != 0) {
                ++glowingCells;
                glowColumns[column >> 5] |= 1u << (column & 31);
            }
        }
        lightMasks[column] = masks;
    }
    // Recorded last, so Refresh skips the recount until the next catalogue reset.
    tablesSerial = CatalogueTables::serial;
}

void Chunk::ForgetGlowColumns(const GlowColumns& without) {
    for (std::size_t w = 0; w < glowColumns.size(); ++w) glowColumns[w] &= ~without[w];
}

DataBlock Chunk::NeighborInOtherChunk(ChunkBlockIndex n) const {
    if (!n.Check() || map == nullptr) return DataBlock();
    return map->GetBlock(n.chunk, n.block);
}

}  // namespace voxisle

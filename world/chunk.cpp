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
    VOXISLE_POISON(storage, sizeof(Chunk));
    spares.blocks.push_back(storage);
}

Chunk::Chunk(ChunkPosition pos, const Map* owner)
    : position(pos), index(pos.ToIndex()), map(owner), glowSerial(CatalogueTables::serial) {
    std::memset(blocks, 0, sizeof(blocks));
}

void Chunk::CountGlowingCells() const {
    glowingCells = 0;
    glowColumns.fill(0);
    for (int i = 0; i < ARRAY_SIZE; ++i) {
        if (CatalogueTables::glow[GetBlock(i).blockID] != 0) {
            ++glowingCells;
            glowColumns[static_cast<std::size_t>(i >> 10)] |= 1u << ((i >> 5) & 31);
        }
    }
    glowSerial = CatalogueTables::serial;
}

void Chunk::ForgetGlowColumns(const GlowColumns& without) {
    for (std::size_t w = 0; w < glowColumns.size(); ++w) glowColumns[w] &= ~without[w];
}

DataBlock Chunk::NeighborInOtherChunk(ChunkBlockIndex n) const {
    if (!n.Check() || map == nullptr) return DataBlock();
    return map->GetBlock(n.chunk, n.block);
}

}  // namespace voxisle

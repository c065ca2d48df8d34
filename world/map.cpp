/*
 * Keeps the current-map pointer and the owning table of chunk slots: a map becomes current on
 * wake, and chunks enter their slots fully built.
 */
#include "world/map.h"

#include "engine/core/scene_object.h"

namespace voxisle {

Map::Map() : chunks(std::make_unique<std::array<std::atomic<Chunk*>, ChunkGrid::ARRAY_SIZE>>()) {
    for (auto& slot : *chunks) slot.store(nullptr, std::memory_order_relaxed);
}

Map::~Map() {
    if (instance() == this) Destroy();
    DropChunks();
}

void Map::OnWake() { current.store(this, std::memory_order_release); }

void Map::OnGone() {
    if (instance() == this) Destroy();  // a newer map stays current
}

void Map::Destroy() { current.store(nullptr, std::memory_order_release); }

Chunk* Map::Publish(std::unique_ptr<Chunk> chunk) {
    if (createRenderer != nullptr) chunk->chunkRenderer = createRenderer(*this, *chunk);
    // The slot takes ownership here and must be empty, since the store would overwrite an older
    // pointer without deleting its chunk.
    Chunk* published = chunk.release();
    (*chunks)[published->index].store(published, std::memory_order_release);
    return published;
}

void Map::DropChunks() {
    for (auto& slot : *chunks) delete slot.exchange(nullptr, std::memory_order_acq_rel);
}

}  // namespace voxisle

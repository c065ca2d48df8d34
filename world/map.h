#pragma once
// Map: the whole world, 1024 x 256 x 1024 cells in 32 x 8 x 32 chunk slots, with chunks created
// on the first write into their region. The current map is Map::instance().

#include <array>
#include <atomic>
#include <memory>

#include "engine/core/component.h"
#include "world/chunk.h"
#include "world/chunk_grid.h"
#include "world/chunk_index.h"
#include "world/chunk_renderer_base.h"
#include "world/world_position.h"

namespace voxisle {

class Map : public engine::Component {
public:
    static constexpr int X_BITS = 10, Y_BITS = 8, Z_BITS = 10;
    static constexpr int X_SIZE = 1024, Y_SIZE = 256, Z_SIZE = 1024;
    static constexpr int X_MASK = 1023, Y_MASK = 255, Z_MASK = 1023;

    Map();
    ~Map() override;

    // Makes the drawing component of a chunk just created in this map (main thread).
    using RendererFactory = ChunkRendererBase* (*)(Map& map, Chunk& chunk);

    // Gives each chunk created from now on a renderer; without one, chunks are not drawn.
    RendererFactory createRenderer = nullptr;

    static Map* instance() { return current.load(std::memory_order_acquire); }
    void Destroy();  // forgets the instance; nothing else

    // Chunks by slot or grid position: the existing chunk or null; nothing is created.
    Chunk* GetChunk(int chunkIndex) const {
        return (*chunks)[chunkIndex].load(std::memory_order_acquire);
    }
    Chunk* GetChunk(ChunkPosition pos) const { return GetChunk(pos.ToIndex()); }
    Chunk* GetChunk(int x, int y, int z) const { return GetChunk(ChunkPosition::ToIndex(x, y, z)); }
    // The chunk in the slot, created when missing (main thread).
    Chunk* GetChunkInstance(int chunkIndex) {
        Chunk* chunk = GetChunk(chunkIndex);
        return chunk != nullptr ? chunk : CreateChunk(chunkIndex, [](Chunk&) {});
    }
    Chunk* GetChunkInstance(ChunkPosition pos) { return GetChunkInstance(pos.ToIndex()); }
    Chunk* GetChunkInstance(int cx, int cy, int cz) {
        return GetChunkInstance(ChunkPosition::ToIndex(cx, cy, cz));
    }

    // Creates the chunk of an empty slot (main thread) and has fill(chunk) write its cells while
    // no other thread can reach it, so with Chunk::FillRun; then gives it its renderer and
    // publishes it.
    template <class Fill>
    Chunk* CreateChunk(int chunkIndex, Fill&& fill) {
        std::unique_ptr<Chunk> chunk(new Chunk(ChunkIndex::ToPosition(chunkIndex), this));
        fill(*chunk);
        return Publish(std::move(chunk));
    }

    // Cells by world coordinates: outside the world reads empty and writes are ignored.
    DataBlock GetBlock(int x, int y, int z) const {
        if (!WorldPosition::Check(x, y, z)) return DataBlock();
        return GetBlock(WorldPosition::ToChunkIndex(x, y, z), WorldPosition::ToBlockIndex(x, y, z));
    }
    DataBlock GetBlock(Vector3i pos) const { return GetBlock(pos.x, pos.y, pos.z); }
    // Cells by packed indices, unchecked: the caller has tested ChunkBlockIndex::Check.
    DataBlock GetBlock(int chunkIndex, int blockIndex) const {
        const Chunk* chunk = GetChunk(chunkIndex);
        return chunk == nullptr ? DataBlock() : chunk->GetBlock(blockIndex);
    }
    DataBlock GetBlock(ChunkBlockIndex index) const { return GetBlock(index.chunk, index.block); }

    // Writes create the chunk when missing, even for an empty cell. No hooks, light or dirty marks.
    void SetBlock(int x, int y, int z, DataBlock block) {
        if (!WorldPosition::Check(x, y, z)) return;
        GetChunkInstance(WorldPosition::ToChunkIndex(x, y, z))
            ->SetBlock(WorldPosition::ToBlockIndex(x, y, z), block);
    }
    void SetBlock(Vector3i pos, DataBlock block) { SetBlock(pos.x, pos.y, pos.z, block); }
    void SetBlock(int x, int y, int z, const Block* block) { SetBlock(x, y, z, DataBlock(block)); }
    void SetBlock(Vector3i pos, const Block* block) {
        SetBlock(pos.x, pos.y, pos.z, DataBlock(block));
    }
    void SetBlock(ChunkBlockIndex index, DataBlock block) {
        GetChunkInstance(index.chunk)->SetBlock(index.block, block);
    }

    // Empties every chunk slot, deleting the chunks (their renderers must already be gone).
    void DropChunks();

protected:
    void OnWake() override;
    void OnGone() override;

private:
    Chunk* Publish(std::unique_ptr<Chunk> chunk);  // the renderer, then the chunk in its slot

    static inline std::atomic<Map*> current{nullptr};
    // Slots are published with release once the chunk is whole, so a worker sees null or a
    // finished chunk.
    std::unique_ptr<std::array<std::atomic<Chunk*>, ChunkGrid::ARRAY_SIZE>> chunks;
};

}  // namespace voxisle

// A mesh worker reads cells and chunk slots without locks while the main thread edits; this
// suite runs under ThreadSanitizer as well.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "support/test_world.h"

namespace voxisle {
namespace {

// Every cell the main thread writes pairs its id with a data byte derived from it, so a torn
// read would show as a mismatch.
DataBlock Tagged(int id) { return DataBlock(id, static_cast<std::uint8_t>(id * 7 + 1)); }
bool IsWhole(DataBlock cell) { return cell.IsEmpty() || cell == Tagged(cell.blockID); }

TEST(WorldStoreConcurrencyTest, WorkerWalksNeighboursWhileMainThreadWritesAndCreatesChunks) {
    test::TestWorld world;
    Map& map = *world.map;
    std::atomic<bool> stop{false};
    std::atomic<long> torn{0}, visited{0};

    std::thread worker([&] {
        // The sweep that starts after `stop` is seen runs over the finished map once more.
        for (bool last = false; !last;) {
            last = stop.load(std::memory_order_acquire);
            for (int slot = 0; slot < ChunkGrid::ARRAY_SIZE; ++slot) {
                const Chunk* chunk = map.GetChunk(slot);
                if (chunk == nullptr) continue;
                for (int i = 0; i < Chunk::ARRAY_SIZE; i += 37) {
                    const DataBlock cells[] = {chunk->GetBlock(i),      chunk->GetFrontBlock(i),
                                               chunk->GetBackBlock(i),  chunk->GetRightBlock(i),
                                               chunk->GetLeftBlock(i),  chunk->GetTopBlock(i),
                                               chunk->GetBottomBlock(i)};
                    for (DataBlock cell : cells) torn += !IsWhole(cell);
                }
                ++visited;
            }
        }
    });

    // Writes sweep chunk borders of a 4 x 2 x 4 block of chunks, creating them as they go.
    for (int round = 0; round < 6; ++round) {
        for (int z = 0; z < 128; z += 3) {
            for (int x = 0; x < 128; x += 3) {
                for (int y = 0; y < 64; y += 7)
                    map.SetBlock(x, y, z, Tagged(1 + (x + y + z + round) % 4));
            }
        }
    }
    stop.store(true, std::memory_order_release);
    worker.join();

    EXPECT_EQ(torn.load(), 0);
    EXPECT_GT(visited.load(), 0);
    EXPECT_NE(map.GetChunk(ChunkPosition(3, 1, 3)), nullptr);
}

}  // namespace
}  // namespace voxisle

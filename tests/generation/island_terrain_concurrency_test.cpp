// A mesh worker reads the chunks the map has published while the island's terrain pass makes
// them; this suite runs under ThreadSanitizer as well.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "generation/generation_seed.h"
#include "generator_world.h"
#include "world/block_index.h"

namespace voxisle {
namespace {

// The pass fills each chunk before the map publishes it, so a worker finds a chunk whole or not
// at all: every column of a lowest-layer chunk already stands on bedrock.
TEST(IslandTerrainConcurrencyTest, AWorkerFindsTheChunksOfTheTerrainWhole) {
    test::GeneratorWorld w;
    constexpr int SIZE = 512, CHUNKS = SIZE / Chunk::X_SIZE;
    w.SetArea(SIZE);
    GenerationSeed::Seed(5);
    const Map& map = w.map();
    const DataBlock bedrock(w.island->bedrock);
    std::atomic<bool> stop{false};
    std::atomic<long> unfinished{0}, seen{0};

    std::thread worker([&] {
        // The sweep that starts after `stop` is seen runs over the finished map once more.
        for (bool last = false; !last;) {
            last = stop.load(std::memory_order_acquire);
            for (int cz = 0; cz < CHUNKS; ++cz) {
                for (int cx = 0; cx < CHUNKS; ++cx) {
                    const Chunk* chunk = map.GetChunk(cx, 0, cz);
                    if (chunk == nullptr) continue;
                    long missing = 0;
                    for (int column = 0; column < Chunk::X_SIZE * Chunk::Z_SIZE; ++column)
                        missing += chunk->GetBlock(BlockIndex::ToXYZ(column)) != bedrock;
                    unfinished += missing;
                    ++seen;
                }
            }
        }
    });
    w.island->GenerateTerrain(w.map());
    stop.store(true, std::memory_order_release);
    worker.join();

    EXPECT_EQ(unfinished.load(), 0);
    EXPECT_GE(seen.load(), CHUNKS * CHUNKS);
}

}  // namespace
}  // namespace voxisle

// The world store's hot paths: neighbour reads across a chunk, world-coordinate cell access over
// a region, and the height of every column of a terrain-like map.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "baseline.h"
#include "chunk_passes.h"
#include "edit/map_setup.h"
#include "engine/core/runtime.h"
#include "world/block.h"
#include "world/map.h"
#include "world/map_utils.h"

namespace {

using namespace voxisle;

// A map with no catalogue: these paths read ids only.
struct World {
    // Declared before map, so it is constructed first and destroyed last: MapSetup::Create runs
    // with the runtime already in place.
    engine::Runtime runtime;
    Map* map = MapSetup::Create();
};

// Ids and second arguments both lie in 0 to 3; with the callers' fixed seeds the cells repeat from
// run to run.
DataBlock RandomCell(std::mt19937& rng) {
    return DataBlock(static_cast<int>(rng() % 4), static_cast<std::uint8_t>(rng() & 3));
}

// Sets SumOfNeighbourIds over one chunk against a plain pass that reads each of its cells once,
// both with ARRAY_SIZE as the item count.
void BM_ChunkNeighbours(benchmark::State& state) {
    World world;
    std::mt19937 rng(1);
    // The chunk in the middle of a 3 x 3 x 3 block, so every border read finds a chunk.
    for (int z = 0; z < 96; ++z)
        for (int x = 0; x < 96; ++x)
            for (int y = 0; y < 96; ++y) world.map->SetBlock(x, y, z, RandomCell(rng));
    // With 32 cells to a chunk edge, chunk 1 spans cells 32 to 63 on each axis, which leaves a
    // filled chunk on either side.
    const Chunk& chunk = *world.map->GetChunk(1, 1, 1);

    const double baseline = bench::BaselineNsPerItem(
        [&] {
            int sum = 0;
            for (int i = 0; i < Chunk::ARRAY_SIZE; ++i) sum += chunk.GetBlock(i).blockID;
            // Marks the sum as used; otherwise the compiler could drop the whole loop.
            benchmark::DoNotOptimize(sum);
        },
        Chunk::ARRAY_SIZE);
    // Created only after the fill and the baseline, so neither is part of the measured time.
    const bench::Stopwatch loop;
    for (auto _ : state) benchmark::DoNotOptimize(bench::SumOfNeighbourIds(chunk));
    bench::Report(state, loop, Chunk::ARRAY_SIZE, baseline);
}
BENCHMARK(BM_ChunkNeighbours)->Unit(benchmark::kMicrosecond);

// Each side must stay a multiple of 32, since RegionBaseline divides by it and a remainder would
// go unread. These sizes give 8 x 2 x 8 = 128 chunks.
constexpr int REGION_X = 256, REGION_Y = 64, REGION_Z = 256;
constexpr double REGION_CELLS = double(REGION_X) * REGION_Y * REGION_Z;

// The plain pass: the region's cells read straight from their chunks in storage order.
double RegionBaseline(const Map& map) {
    return bench::BaselineNsPerItem(
        [&] {
            int sum = 0;
            for (int cz = 0; cz < REGION_Z / 32; ++cz)
                for (int cx = 0; cx < REGION_X / 32; ++cx)
                    for (int cy = 0; cy < REGION_Y / 32; ++cy) {
                        // Dereferenced below with no null test, so callers must fill the region
                        // before asking for the baseline.
                        const Chunk* chunk = map.GetChunk(cx, cy, cz);
                        for (int i = 0; i < Chunk::ARRAY_SIZE; ++i)
                            sum += chunk->GetBlock(i).blockID;
                    }
            benchmark::DoNotOptimize(sum);
        },
        REGION_CELLS);
}

// The untimed fill comes first because the baseline needs the chunks to exist; the timed passes
// then overwrite filled cells with the same value.
void BM_MapSetBlock(benchmark::State& state) {
    World world;
    const DataBlock cell(2, 1);
    for (int z = 0; z < REGION_Z; ++z)
        for (int x = 0; x < REGION_X; ++x)
            for (int y = 0; y < REGION_Y; ++y) world.map->SetBlock(x, y, z, cell);
    const double baseline = RegionBaseline(*world.map);
    const bench::Stopwatch loop;
    for (auto _ : state) {
        for (int z = 0; z < REGION_Z; ++z)
            for (int x = 0; x < REGION_X; ++x)
                for (int y = 0; y < REGION_Y; ++y) world.map->SetBlock(x, y, z, cell);
        // Makes the writes count as observed, so the compiler cannot discard them.
        benchmark::ClobberMemory();
    }
    bench::Report(state, loop, REGION_CELLS, baseline);
}
BENCHMARK(BM_MapSetBlock)->Unit(benchmark::kMillisecond);

void BM_MapGetBlock(benchmark::State& state) {
    World world;
    std::mt19937 rng(2);
    for (int z = 0; z < REGION_Z; ++z)
        for (int x = 0; x < REGION_X; ++x)
            for (int y = 0; y < REGION_Y; ++y) world.map->SetBlock(x, y, z, RandomCell(rng));
    const double baseline = RegionBaseline(*world.map);
    const bench::Stopwatch loop;
    for (auto _ : state) {
        int sum = 0;
        for (int z = 0; z < REGION_Z; ++z)
            for (int x = 0; x < REGION_X; ++x)
                for (int y = 0; y < REGION_Y; ++y) sum += world.map->GetBlock(x, y, z).blockID;
        benchmark::DoNotOptimize(sum);
    }
    bench::Report(state, loop, REGION_CELLS, baseline);
}
BENCHMARK(BM_MapGetBlock)->Unit(benchmark::kMillisecond);

void BM_GetMaxY(benchmark::State& state) {
    World world;
    constexpr int SIZE = Map::X_SIZE, LAYERS = 64;
    // Rolling ground between y 30 and 45, and the same cells as a flat array for the baseline.
    std::vector<std::uint16_t> flat(std::size_t(SIZE) * SIZE * LAYERS, 0);
    for (int z = 0; z < SIZE; ++z)
        for (int x = 0; x < SIZE; ++x) {
            // The remainder is 0 to 15, which keeps heights below LAYERS. At x 3, z 5: 21 + 65 + 4
            // = 90, 90 % 16 = 10, height 40.
            const int height = 30 + (x * 7 + z * 13 + (x * z) % 11) % 16;
            for (int y = 0; y <= height; ++y) {
                world.map->SetBlock(x, y, z, DataBlock(1, 0));
                // y varies fastest, so a column's cells lie side by side and the baseline can scan
                // them through one pointer.
                flat[(std::size_t(z) * SIZE + x) * LAYERS + y] = 1;
            }
        }
    const double columns = double(SIZE) * SIZE;
    const double baseline = bench::BaselineNsPerItem(
        [&] {
            int sum = 0;
            for (std::size_t column = 0; column < std::size_t(SIZE) * SIZE; ++column) {
                const std::uint16_t* cells = &flat[column * LAYERS];
                // Scans down from the top: height 40 passes 23 empty cells, 63 to 41, before
                // stopping; an empty column would end at -1.
                int y = LAYERS - 1;
                while (y >= 0 && cells[y] == 0) --y;
                sum += y;
            }
            benchmark::DoNotOptimize(sum);
        },
        columns, 5);
    const bench::Stopwatch loop;
    for (auto _ : state) {
        int sum = 0;
        for (int z = 0; z < SIZE; ++z)
            for (int x = 0; x < SIZE; ++x) sum += MapUtils::GetMaxY(*world.map, x, z);
        benchmark::DoNotOptimize(sum);
    }
    bench::Report(state, loop, columns, baseline);
}
BENCHMARK(BM_GetMaxY)->Unit(benchmark::kMillisecond);

}  // namespace

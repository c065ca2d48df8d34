// Generating worlds from the shipped block sets: the island's passes (terrain, trees, the whole
// map's light, plants) one by one and together at 512 and 1024 columns a side, the noise they
// sample, and the flat generator. Each pass is measured against one write of every cell of the
// chunks it leaves at memory speed (a memset of as many bytes) in the same run; the plainer
// passes they were measured against before stay as `old_` counters (terrain: writing the same
// cells without noise; the others: reading every cell of the generated chunks through the
// getters). The noises are measured against reading their results back from an array.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "baseline.h"
#include "chunk_passes.h"
#include "edit/map_setup.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "generation/fast_perlin_noise_2d.h"
#include "generation/flat_map_generator.h"
#include "generation/generation_seed.h"
#include "generation/generator_objects.h"
#include "generation/island_generator.h"
#include "generation/perlin_noise_chunk_3d.h"
#include "generation/terrain_generator.h"
#include "lighting/direct_sun_lightmap.h"
#include "lighting/glow_lightmap.h"
#include "lighting/sun_lightmap.h"
#include "memory_baselines.h"
#include "shipped_world.h"
#include "world/block_index.h"
#include "world/chunk_grid.h"
#include "world/chunk_index.h"
#include "world/map_manager.h"
#include "world/map_utils.h"
#include "world/world_position.h"

namespace {

using namespace voxisle;

constexpr std::uint32_t SEED = 20261223;

// The shipped world with the island generator object built from the shipped data.
struct IslandWorld {
    bench::ShippedWorld world;
    IslandGenerator* island;
    TerrainGenerator* terrain;
    HeightMap heights;  // the column tops, as Generate's steps keep them

    explicit IslandWorld(int size) {
        engine::Log::SetQuiet(true);
        engine::SceneObject* obj = GeneratorObjects::CreateIsland();
        island = obj->Find<IslandGenerator>();
        terrain = obj->Find<TerrainGenerator>();
        island->Prepare();
        island->sizeX = island->sizeZ = size;
        terrain->SetArea(size, size);
        GenerationSeed::Seed(SEED);
    }
    Map& map() { return *world.map; }

    // Cells the terrain pass writes: each column's land and, below the sea, its water.
    double TerrainCells() const {
        double cells = 0;
        for (int x = 0; x < island->sizeX; ++x) {
            for (int z = 0; z < island->sizeZ; ++z) {
                const int h = terrain->GetNoise(static_cast<float>(x), static_cast<float>(z),
                                                IslandGenerator::TERRAIN_HEIGHT);
                cells += std::max(h, 25);
            }
        }
        return cells;
    }

    // A fresh map up to the pass before `stage`, with the generator seeded as a run starts.
    enum Stage { TERRAIN, TREES, LIGHT, PLANTS };
    void PrepareFor(Stage stage) {
        MapSetup::Clear(map());
        heights.Clear();
        engine::Random::InitState(SEED);
        if (stage > TERRAIN) island->GenerateTerrain(map(), &heights);
        if (stage > TREES) island->GenerateTrees(map(), &heights);
        if (stage > LIGHT) MapSetup::ComputeLight();
    }
    // Undoes the plant pass alone: grass back to dirt and plants gone; the light stays valid,
    // since plants are placed after it and change nothing it reads.
    void UndoPlants() {
        const DataBlock dirt(island->dirt), grass(island->grass);
        std::vector<bool> isPlant(256, false);
        for (const RandomBlock& entry : island->flora)
            isPlant[DataBlock(entry.block).blockID] = true;
        for (int i = 0; i < ChunkGrid::ARRAY_SIZE; ++i) {
            Chunk* chunk = map().GetChunk(i);
            if (chunk == nullptr) continue;
            for (int b = 0; b < Chunk::ARRAY_SIZE; ++b) {
                const DataBlock cell = chunk->GetBlock(b);
                if (cell == grass) chunk->SetBlock(b, dirt);
                if (isPlant[cell.blockID]) chunk->SetBlock(b, DataBlock());
            }
        }
    }
};

// The bytes of every existing chunk's cells.
std::size_t CellBytes(const Map& map) {
    std::size_t chunks = 0;
    for (int i = 0; i < ChunkGrid::ARRAY_SIZE; ++i) chunks += map.GetChunk(i) != nullptr ? 1 : 0;
    return chunks * Chunk::ARRAY_SIZE * sizeof(std::uint16_t);
}

// The two baselines of a pass, in ns per item: one write of every cell at memory speed, and the
// plainer pass it was measured against before.
struct Baselines {
    double write;
    double old;
};

// One memset of the map's cell bytes, and every cell of the generated chunk layers read once
// through the getters; per column.
Baselines ColumnBaselines(const Map& map, int size) {
    const double columns = static_cast<double>(size) * size;
    return {bench::WriteAtMemorySpeedNsPerItem(CellBytes(map), columns, 5),
            bench::BaselineNsPerItem([&] { benchmark::DoNotOptimize(bench::SumOfCellIds(map)); },
                                     columns, 5)};
}

// Times `pass` per iteration, with `reset` run untimed before each; reports per-item times.
void RunTimed(benchmark::State& state, double items, Baselines baselines,
              const std::function<void()>& reset, const std::function<void()>& pass) {
    double totalNs = 0;
    for (auto _ : state) {
        reset();
        const auto start = std::chrono::steady_clock::now();
        pass();
        const auto end = std::chrono::steady_clock::now();
        const double ns = std::chrono::duration<double, std::nano>(end - start).count();
        state.SetIterationTime(ns * 1e-9);
        totalNs += ns;
    }
    const double all = items * static_cast<double>(state.iterations());
    state.SetItemsProcessed(static_cast<std::int64_t>(all));
    state.counters["ns_per_item"] = totalNs / all;
    state.counters["baseline_ns_per_item"] = baselines.write;
    state.counters["ratio"] = totalNs / all / baselines.write;
    state.counters["old_baseline_ns_per_item"] = baselines.old;
    state.counters["old_ratio"] = totalNs / all / baselines.old;
}

// Terrain on a cleared map, as a new game runs it (the clearing untimed); items are cells written.
// The old baseline writes the same cells into the existing chunks, column by column, as one
// block, with no noise.
void BM_GenerateTerrain(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    IslandWorld w(size);
    w.PrepareFor(IslandWorld::TERRAIN);
    const double cells = w.TerrainCells();
    w.island->GenerateTerrain(w.map());  // the chunks the baselines write
    // The same cells in the same order (chunk by chunk, x fastest), as one block.
    const DataBlock rock(w.island->rock);
    std::vector<int> tops;
    auto forEachColumn = [size](auto&& visit) {
        for (int z0 = 0; z0 < size; z0 += 32) {
            for (int x0 = 0; x0 < size; x0 += 32) {
                for (int z = z0; z < z0 + 32; ++z) {
                    for (int x = x0; x < x0 + 32; ++x) visit(x, z);
                }
            }
        }
    };
    forEachColumn([&](int x, int z) {
        tops.push_back(
            std::max(25, w.terrain->GetNoise(static_cast<float>(x), static_cast<float>(z), 50)));
    });
    const double old = bench::BaselineNsPerItem(
        [&] {
            std::size_t k = 0;
            forEachColumn([&](int x, int z) {
                const ChunkBlockIndex base = WorldPosition::ToChunkAndBlockIndex(x, 0, z);
                const int top = tops[k++];
                Chunk& lower = *w.map().GetChunk(base.chunk);
                for (int y = 0; y < std::min(top, 32); ++y) lower.SetBlock(base.block + y, rock);
                if (top > 32) {
                    Chunk& upper = *w.map().GetChunk(base.chunk + ChunkIndex::DY);
                    for (int y = 32; y < top; ++y) upper.SetBlock(base.block + y - 32, rock);
                }
            });
        },
        cells, 5);
    const double write = bench::WriteAtMemorySpeedNsPerItem(CellBytes(w.map()), cells, 5);
    state.counters["cells_per_second"] = 0;
    RunTimed(
        state, cells, {write, old}, [&] { MapSetup::Clear(w.map()); },
        [&] { w.island->GenerateTerrain(w.map(), &w.heights); });
    state.counters["cells_per_second"] = 1e9 / state.counters["ns_per_item"];
}
BENCHMARK(BM_GenerateTerrain)->Arg(512)->Arg(1024)->Unit(benchmark::kMillisecond)->UseManualTime();

// One pass of the island on a map prepared up to it; items are columns.
void RunPass(benchmark::State& state, IslandWorld::Stage stage,
             const std::function<void(IslandWorld&)>& pass) {
    const int size = static_cast<int>(state.range(0));
    IslandWorld w(size);
    w.PrepareFor(IslandWorld::PLANTS);
    const Baselines baselines = ColumnBaselines(w.map(), size);
    const double columns = static_cast<double>(size) * size;
    bool prepared = false;
    const HeightMap tops = w.heights;  // as the plants find them
    RunTimed(
        state, columns, baselines,
        [&] {
            if (stage == IslandWorld::PLANTS) {
                if (prepared) {
                    w.UndoPlants();
                    w.heights = tops;
                }
                engine::Random::InitState(SEED);
                prepared = true;
            } else if (stage != IslandWorld::LIGHT || !prepared) {
                w.PrepareFor(stage);
                prepared = true;
            } else {
                // The same cells again, on light maps as dark as a new map's.
                DirectSunLightmap::instance()->Reset();
                SunLightmap::instance()->Reset();
                GlowLightmap::instance()->Reset();
            }
        },
        [&] { pass(w); });
}

void BM_GenerateTrees(benchmark::State& state) {
    RunPass(state, IslandWorld::TREES,
            [](IslandWorld& w) { w.island->GenerateTrees(w.map(), &w.heights); });
}
BENCHMARK(BM_GenerateTrees)->Arg(512)->Arg(1024)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_ComputeLight(benchmark::State& state) {
    RunPass(state, IslandWorld::LIGHT, [](IslandWorld&) { MapSetup::ComputeLight(); });
}
BENCHMARK(BM_ComputeLight)->Arg(512)->Arg(1024)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_GeneratePlants(benchmark::State& state) {
    RunPass(state, IslandWorld::PLANTS,
            [](IslandWorld& w) { w.island->GeneratePlants(w.map(), &w.heights); });
}
BENCHMARK(BM_GeneratePlants)->Arg(512)->Arg(1024)->Unit(benchmark::kMillisecond)->UseManualTime();

// The whole island as a new game makes it: clearing, every pass and the light.
void BM_GenerateIsland(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    IslandWorld w(size);
    w.PrepareFor(IslandWorld::PLANTS);
    const Baselines baselines = ColumnBaselines(w.map(), size);
    RunTimed(
        state, static_cast<double>(size) * size, baselines, [] { engine::Random::InitState(SEED); },
        [&] { w.island->Generate(w.map()); });
}
BENCHMARK(BM_GenerateIsland)->Arg(512)->Arg(1024)->Unit(benchmark::kMillisecond)->UseManualTime();

// The flat generator's whole run at its default 128 x 128; items are columns.
void BM_FlatMap(benchmark::State& state) {
    bench::ShippedWorld world;
    engine::Log::SetQuiet(true);
    GenerationSeed::Seed(SEED);
    engine::SceneObject* obj = GeneratorObjects::CreateFlat();
    FlatMapGenerator& flat = *obj->Find<FlatMapGenerator>();
    flat.Prepare();
    flat.Run();
    const double columns = static_cast<double>(flat.sizeX) * flat.sizeZ;
    const Baselines baselines = ColumnBaselines(*world.map, flat.sizeX);
    RunTimed(
        state, columns, baselines,
        [&] {
            MapSetup::Clear(*world.map);
            engine::Random::InitState(SEED);
        },
        [&] { flat.Run(); });
}
BENCHMARK(BM_FlatMap)->Unit(benchmark::kMillisecond)->UseManualTime();

// One height sample, as the terrain pass and the preview take it; the baseline reads the same
// values back from an array.
void BM_FastPerlinNoise2D(benchmark::State& state) {
    GenerationSeed::Seed(SEED);
    const FastPerlinNoise2D noise(0.05f, 5);
    constexpr int SIDE = 256;
    std::vector<int> values;
    for (int z = 0; z < SIDE; ++z) {
        for (int x = 0; x < SIDE; ++x) {
            values.push_back(noise.Noise01(static_cast<float>(x), static_cast<float>(z), 1023));
        }
    }
    const double baseline = bench::BaselineNsPerItem(
        [&] {
            int sum = 0;
            for (int v : values) sum += v;
            benchmark::DoNotOptimize(sum);
        },
        SIDE * SIDE);
    const bench::Stopwatch loop;
    for (auto _ : state) {
        int sum = 0;
        for (int z = 0; z < SIDE; ++z) {
            for (int x = 0; x < SIDE; ++x) {
                sum += noise.Noise01(static_cast<float>(x), static_cast<float>(z), 1023);
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    bench::Report(state, loop, SIDE * SIDE, baseline);
}
BENCHMARK(BM_FastPerlinNoise2D)->Unit(benchmark::kMillisecond);

// One chunk of cave noise; the baseline writes the chunk's 32768 values once.
void BM_PerlinNoiseChunk3D(benchmark::State& state) {
    GenerationSeed::Seed(SEED);
    auto chunk = std::make_unique<PerlinNoiseChunk3D>(0.05f);
    const double baseline = bench::BaselineNsPerItem(
        [&] {
            for (int i = 0; i < Chunk::ARRAY_SIZE; ++i)
                chunk->array[i] = static_cast<float>(i) * 0.5f;
            benchmark::DoNotOptimize(chunk->array.data());
        },
        1);
    int cx = 0;
    const bench::Stopwatch loop;
    for (auto _ : state) {
        chunk->Compute(static_cast<float>(32 * (cx++ & 31)), 0.0f, 64.0f);
        benchmark::DoNotOptimize(chunk->array.data());
    }
    bench::Report(state, loop, 1, baseline);
}
BENCHMARK(BM_PerlinNoiseChunk3D)->Unit(benchmark::kMicrosecond);

}  // namespace

// Building one chunk's mesh from the shipped kinds: an island's surface, a scatter of every kind,
// and a solid chunk seen only from outside. Each is measured against a plain pass over the same
// cells that reads every cell's six neighbours from a padded plain array and builds nothing;
// the same pass through the chunk's getters, the baseline of old, is a row of its own.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "baseline.h"
#include "catalogue/asset_library.h"
#include "chunk_passes.h"
#include "engine/core/runtime.h"
#include "meshing/chunk_builder.h"
#include "meshing/chunk_mesh_builder.h"
#include "rolling_ground.h"
#include "shipped_world.h"
#include "world/blocks.h"
#include "world/map.h"
#include "world/map_manager.h"

namespace {

using namespace voxisle;

using World = bench::ShippedWorld;

// Rolling ground between y 12 and 20 over the chunk and its eight horizontal neighbours: rock
// under dirt under grass, sand and water where it dips below the sea, plants on the grass and a
// tree in the middle chunk. The chunk above exists and is air, so the top border reads real cells.
void FillIsland(World& world) {
    Map& map = *world.map;
    const Block* flower = World::Kind(Blocks::flower);
    const Block* fungus = World::Kind(Blocks::fungus);
    const Block* wood = World::Kind(Blocks::wood);
    const Block* leaf = World::Kind(Blocks::leaf);
    const bench::RollingGround rolling{World::Kind(Blocks::rock), World::Kind(Blocks::dirt),
                                       World::Kind(Blocks::grass), World::Kind(Blocks::water),
                                       World::Kind(Blocks::sand)};
    map.GetChunkInstance(1, 1, 1);
    rolling.Fill(map, [&](int x, int z, int height) {
        if (height <= bench::RollingGround::SEA_LEVEL) return;
        const int plant = (x * 7 + z * 13) % 17;
        if (plant == 0) map.SetBlock(x, height + 1, z, flower);
        if (plant == 5) map.SetBlock(x, height + 1, z, fungus);
    });
    const int treeX = 48, treeZ = 48;
    int ground = 0;
    while (!map.GetBlock(treeX, ground + 1, treeZ).IsEmpty()) ++ground;
    for (int y = ground + 1; y <= ground + 5; ++y) map.SetBlock(treeX, y, treeZ, wood);
    for (int dz = -2; dz <= 2; ++dz)
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = 4; dy <= 7; ++dy) {
                if (dx * dx + dz * dz + (dy - 5) * (dy - 5) > 6) continue;
                if (map.GetBlock(treeX + dx, ground + dy, treeZ + dz).IsEmpty()) {
                    map.SetBlock(treeX + dx, ground + dy, treeZ + dz, leaf);
                }
            }
}

// Half the cells empty, the rest any shipped kind with any data bits; neighbours missing.
void FillScattered(World& world) {
    std::mt19937 rng(7);
    const int kinds = static_cast<int>(MapManager::blocks.size()) - 1;
    Chunk& chunk = *world.map->GetChunkInstance(1, 1, 1);
    for (int index = 0; index < Chunk::ARRAY_SIZE; ++index) {
        if (rng() % 2 == 0) continue;
        chunk.SetBlock(index, DataBlock(1 + static_cast<int>(rng() % static_cast<unsigned>(kinds)),
                                        static_cast<std::uint8_t>(rng())));
    }
}

// Rock in every cell, no neighbour chunk: only the six border layers show.
void FillSolid(World& world) {
    Chunk& chunk = *world.map->GetChunkInstance(1, 1, 1);
    const DataBlock rock(World::Kind(Blocks::rock));
    for (int index = 0; index < Chunk::ARRAY_SIZE; ++index) chunk.SetBlock(index, rock);
}

// The same cells, each reading its six neighbours from the padded array, per chunk.
double NeighbourBaseline(const bench::PaddedIds& padded) {
    return bench::BaselineNsPerItem(
        [&] { benchmark::DoNotOptimize(bench::SumOfNeighbourIds(padded)); }, 1);
}

// Reports the time per chunk in the packed form chunks are drawn with, the quads emitted per
// second, the ratio to the baseline and the vertex data per chunk, packed and in the general
// form every face took before.
void Run(benchmark::State& state, void (*fill)(World&), int chunkY) {
    World world;
    fill(world);
    const Chunk& chunk = *world.map->GetChunk(1, chunkY, 1);
    ChunkMeshBuilder general;
    ChunkBuilder::BuildChunk(general, chunk);
    ChunkMeshBuilder builder(FaceFormat::Packed);
    ChunkBuilder::BuildChunk(builder, chunk);
    const double faces = static_cast<double>(builder.vertices.size() / 4 + builder.QuadCount());
    const bench::PaddedIds padded(chunk);
    const double baseline = NeighbourBaseline(padded);
    const bench::Stopwatch loop;
    for (auto _ : state) {
        ChunkBuilder::BuildChunk(builder, chunk);
        benchmark::DoNotOptimize(builder.vertices.data());
    }
    state.counters["faces"] = faces;
    state.counters["vertex_bytes"] = static_cast<double>(builder.VertexBytes());
    state.counters["general_vertex_bytes"] = static_cast<double>(general.VertexBytes());
    state.counters["faces_per_second"] = benchmark::Counter(
        faces * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    bench::Report(state, loop, 1, baseline);
}

void BM_IslandChunk(benchmark::State& state) { Run(state, FillIsland, 0); }
BENCHMARK(BM_IslandChunk)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly();

void BM_ScatteredChunk(benchmark::State& state) { Run(state, FillScattered, 1); }
BENCHMARK(BM_ScatteredChunk)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly();

void BM_SolidChunk(benchmark::State& state) { Run(state, FillSolid, 1); }
BENCHMARK(BM_SolidChunk)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly();

// The six-neighbour pass itself over the scattered chunk, through the getters and padded.
void RunNeighbourPass(benchmark::State& state, bool padded) {
    World world;
    FillScattered(world);
    const Chunk& chunk = *world.map->GetChunk(1, 1, 1);
    const bench::PaddedIds ids(chunk);
    const double baseline = NeighbourBaseline(ids);
    const bench::Stopwatch loop;
    for (auto _ : state) {
        benchmark::DoNotOptimize(padded ? bench::SumOfNeighbourIds(ids)
                                        : bench::SumOfNeighbourIds(chunk));
    }
    bench::Report(state, loop, 1, baseline);
}

void BM_NeighbourPassGetters(benchmark::State& state) { RunNeighbourPass(state, false); }
BENCHMARK(BM_NeighbourPassGetters)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly();

void BM_NeighbourPassPadded(benchmark::State& state) { RunNeighbourPass(state, true); }
BENCHMARK(BM_NeighbourPassPadded)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly();

}  // namespace

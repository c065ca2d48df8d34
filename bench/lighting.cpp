// Light: the whole-map pass over island-like maps, colouring one chunk's mesh, and single edits
// with the rebuilds and recolours they cause. Each is measured against a plain pass over the
// same data in the same run: one read of every cell at memory speed for the whole map, one sky
// read per vertex for the colours, a six-neighbour pass over one chunk for an edit.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "baseline.h"
#include "catalogue/asset_library.h"
#include "chunk_passes.h"
#include "edit/block_edit.h"
#include "edit/map_setup.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "generation/generation_seed.h"
#include "generation/generator_objects.h"
#include "generation/island_generator.h"
#include "generation/terrain_generator.h"
#include "lighting/chunk_light_builder.h"
#include "lighting/direct_sun_lightmap.h"
#include "lighting/glow_lightmap.h"
#include "lighting/sun_lightmap.h"
#include "memory_baselines.h"
#include "meshing/chunk_builder.h"
#include "meshing/chunk_mesh_builder.h"
#include "rolling_ground.h"
#include "shipped_world.h"
#include "world/blocks.h"
#include "world/map.h"
#include "world/map_manager.h"
#include "world/map_utils.h"
#include "world/world_position.h"

namespace {

using namespace voxisle;

using World = bench::ShippedWorld;

// Rolling ground between y 12 and 20 over the chunk and its neighbours, water in the dips; each
// column's direct sun stops at its top cell (at the water's surface over the sea, fading in it),
// and one cell in 40 near the ground glows at a random level.
void FillSurface(World& world) {
    Map& map = *world.map;
    DirectSunLightmap& direct = *DirectSunLightmap::instance();
    GlowLightmap& glow = *GlowLightmap::instance();
    const bench::RollingGround ground{World::Kind(Blocks::rock), World::Kind(Blocks::dirt),
                                      World::Kind(Blocks::grass), World::Kind(Blocks::water)};
    std::mt19937 rng(3);
    map.GetChunkInstance(1, 1, 1);
    ground.Fill(map, [&](int x, int z, int height) {
        const int top = std::max(height, bench::RollingGround::SEA_LEVEL);
        direct.SetRay(x, z, SunRay(top + 1, height + 1));
        for (int y = height - 2; y <= height + 3; ++y) {
            if (rng() % 40 == 0) glow.SetLight(x, y, z, static_cast<std::uint8_t>(rng() % 16));
        }
    });
}

// One sky read per vertex, at the cell its topology entry names, into a new colour array.
double OneReadPerVertexBaseline(const ChunkMeshBuilder& builder, const Chunk& chunk) {
    const SunLightmap& sun = *SunLightmap::instance();
    const double vertices = static_cast<double>(builder.vertices.size());
    return bench::BaselineNsPerItem(
        [&] {
            std::vector<engine::Color32> colors(builder.vertices.size(), engine::Color32{});
            std::size_t next = 0;
            for (const BlockTopology& entry : builder.topology) {
                const bool run = entry.type == BlockTopologyType::Vertex ||
                                 entry.type == BlockTopologyType::Model;
                const std::size_t count = run ? entry.vertexCount : 4;
                const ChunkBlockIndex cell = WorldPosition::ToChunkAndBlockIndex(
                    WorldPosition::ToWorldPosition(chunk.position, entry.pos));
                for (std::size_t k = 0; k < count; ++k) {
                    colors[next++].r = static_cast<std::uint8_t>(sun.GetLight(cell) * 17);
                }
            }
            benchmark::DoNotOptimize(colors.data());
        },
        vertices);
}

void BM_SurfaceChunkLight(benchmark::State& state) {
    World world;
    FillSurface(world);
    const Chunk& chunk = *world.map->GetChunk(1, 0, 1);
    ChunkMeshBuilder builder;
    ChunkBuilder::BuildChunk(builder, chunk);
    const int vertexCount = static_cast<int>(builder.vertices.size());
    const double baseline = OneReadPerVertexBaseline(builder, chunk);
    const bench::Stopwatch loop;
    for (auto _ : state) {
        std::vector<engine::Color32> colors =
            ChunkLightBuilder::BuildLight(builder.topology, vertexCount, chunk);
        benchmark::DoNotOptimize(colors.data());
    }
    state.counters["vertices"] = vertexCount;
    bench::Report(state, loop, vertexCount, baseline);
}
BENCHMARK(BM_SurfaceChunkLight)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly();

// An island of size × size columns in the middle of the map: ground rising from the sea floor
// at y 10 to hills near y 60, a sea up to y 25 around it, tunnels under the hills and a
// glowing block in the lowest cave cell of one column in every 32 × 32.
void FillIsland(World& world, int size) {
    Map& map = *world.map;
    const Block* rock = World::Kind(Blocks::rock);
    const Block* dirt = World::Kind(Blocks::dirt);
    const Block* grass = World::Kind(Blocks::grass);
    const Block* sand = World::Kind(Blocks::sand);
    const Block* water = World::Kind(Blocks::water);
    const Block* lamp = World::Kind("Lamp");
    constexpr int SEA = 25;
    const int origin = (Map::X_SIZE - size) / 2;
    const double half = size / 2.0;
    for (int z = origin; z < origin + size; ++z) {
        for (int x = origin; x < origin + size; ++x) {
            const double dx = (x - origin - half) / half, dz = (z - origin - half) / half;
            const double falloff = 1.0 - std::min(1.0, dx * dx + dz * dz);
            const double hills =
                std::sin(x * 0.031) * std::cos(z * 0.027) + 0.5 * std::sin((x - z) * 0.053);
            const int height = 10 + static_cast<int>(falloff * (22.0 + 14.0 * hills + 14.0));
            bool lit = x % 32 != 16 || z % 32 != 16;
            for (int y = 0; y <= height; ++y) {
                const Block* kind = y < height - 3      ? rock
                                    : height <= SEA + 1 ? sand
                                    : y < height        ? dirt
                                                        : grass;
                const bool cave = y > 5 && y < height - 4 &&
                                  std::abs(std::sin(x * 0.09 + y * 0.21)) < 0.25 &&
                                  std::abs(std::cos(z * 0.08 - y * 0.17)) < 0.25;
                if (cave) kind = lit ? nullptr : lamp;
                lit = lit || cave;
                map.SetBlock(x, y, z, kind);
            }
            for (int y = height + 1; y <= SEA; ++y) map.SetBlock(x, y, z, water);
        }
    }
}

int ChunkCount(const Map& map) {
    int count = 0;
    for (int c = 0; c < ChunkGrid::ARRAY_SIZE; ++c) count += map.GetChunk(c) != nullptr;
    return count;
}

// Times one whole-map pass per iteration on the current world, whose light maps `reset` makes
// as dark as a new map's. ns_per_item is per chunk column of the `size` × `size` columns, against
// one read of every cell of every chunk at memory speed; the scalar read of every cell through
// the chunks' getters, the baseline before, is an extra counter.
void RunComputeLight(benchmark::State& state, const Map& map, int size,
                     const std::function<void()>& reset) {
    const double cells = static_cast<double>(ChunkCount(map)) * Chunk::ARRAY_SIZE;
    const double columns = (size / 32.0) * (size / 32.0);
    const double perColumn = cells / columns;
    const double baseline =
        bench::MemoryReadNsPerItem(bench::CellBytesOf(map), cells, 5) * perColumn;
    const double scalar = bench::BaselineNsPerItem(
        [&] { benchmark::DoNotOptimize(bench::SumOfCellIds(map)); }, columns, 3);
    double totalNs = 0;
    for (auto _ : state) {
        reset();
        const bench::Stopwatch pass;
        MapSetup::ComputeLight();
        totalNs += pass.ElapsedNs();
    }
    const double nsPerColumn = totalNs / (columns * static_cast<double>(state.iterations()));
    state.SetItemsProcessed(static_cast<std::int64_t>(columns) * state.iterations());
    state.counters["chunks"] = ChunkCount(map);
    state.counters["ns_per_item"] = nsPerColumn;
    state.counters["baseline_ns_per_item"] = baseline;
    state.counters["ratio"] = nsPerColumn / baseline;
    state.counters["scalar_read_ns_per_item"] = scalar;
    state.counters["ratio_to_scalar_read"] = nsPerColumn / scalar;
}

// The whole-map pass needs fresh light maps, so every repetition fills a new world and times one
// pass.
void BM_ComputeLight(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    World world;
    FillIsland(world, size);
    RunComputeLight(state, *world.map, size, [] {});
}
BENCHMARK(BM_ComputeLight)
    ->Arg(512)
    ->Arg(1024)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// The same pass on the island a new game generates (terrain, trees and plants of a fixed seed,
// from the map's corner), generated once; each pass starts from dark light maps.
void BM_ComputeLightGeneratedIsland(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    World world;
    engine::Log::SetQuiet(true);
    engine::SceneObject* obj = GeneratorObjects::CreateIsland();
    IslandGenerator& island = *obj->Find<IslandGenerator>();
    island.Prepare();
    island.sizeX = island.sizeZ = size;
    obj->Find<TerrainGenerator>()->SetArea(size, size);
    GenerationSeed::Seed(20261223);
    engine::Random::InitState(20261223);
    island.Generate(*world.map);
    RunComputeLight(state, *world.map, size, [] {
        DirectSunLightmap::instance()->Reset();
        SunLightmap::instance()->Reset();
        GlowLightmap::instance()->Reset();
    });
}
BENCHMARK(BM_ComputeLightGeneratedIsland)
    ->Arg(512)
    ->Arg(1024)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// A lit 128 × 128 island with its chunk meshes built, and the edits measured on it.
struct EditWorld {
    World world;
    Map& map = *world.map;
    MapManager& manager = *MapManager::instance();

    EditWorld() {
        FillIsland(world, 128);
        MapSetup::ComputeLight();
        MapSetup::Build(map);
    }
    // The highest cell of a column, under open sky.
    Vector3i Surface(int x, int z) const { return {x, MapUtils::GetMaxY(map, x, z), z}; }
    // The first empty cell under the ground, searching columns from (x, z) along +x.
    Vector3i Cave(int x, int z) const {
        for (;; ++x) {
            for (int y = MapUtils::GetMaxY(map, x, z) - 1; y > 0; --y) {
                if (map.GetBlock(x, y, z).IsEmpty()) return {x, y, z};
            }
        }
    }
    void Edit(Vector3i pos, const Block* kind, bool rebuild) {
        BlockEdit::SetBlockAndRebuild(pos, DataBlock(kind));
        if (rebuild) world.runtime.RunFrame(0.02f);
    }
};

enum class EditCase { PlaceOnSurface, RemoveUnderOverhang, PlaceGlow, RemoveGlow };

// Times one edit per iteration (with the late step's rebuilds and recolours when range(1) is 1)
// and undoes it untimed, so every iteration starts from the same world.
void BM_Edit(benchmark::State& state) {
    EditWorld w;
    const auto which = static_cast<EditCase>(state.range(0));
    const bool rebuild = state.range(1) != 0;
    const Block* rock = World::Kind(Blocks::rock);
    const Block* lamp = World::Kind("Lamp");
    // Near the island's middle: a hill top, an overhang made by digging under a surface cell,
    // and a cave cell.
    const Vector3i top = w.Surface(515, 509) + Vector3i::up;
    const Vector3i overhang = w.Surface(509, 515) - Vector3i(0, 2, 0);
    w.Edit(overhang - Vector3i::up, nullptr, true);
    w.Edit(overhang + Vector3i::right - Vector3i::up, nullptr, true);
    const Vector3i cave = w.Cave(500, 520);
    const Block* before = nullptr;
    const Block* after = nullptr;
    Vector3i pos = top;
    switch (which) {
        case EditCase::PlaceOnSurface:
            after = rock;
            break;
        case EditCase::RemoveUnderOverhang:
            pos = overhang, before = rock;
            break;
        case EditCase::PlaceGlow:
            pos = cave, after = lamp;
            break;
        case EditCase::RemoveGlow:
            pos = cave, before = lamp;
            break;
    }
    w.Edit(pos, before, true);
    const Chunk& chunk = *w.map.GetChunk(WorldPosition::ToChunkIndex(pos));
    const double baseline = bench::BaselineNsPerItem(
        [&] { benchmark::DoNotOptimize(bench::SumOfNeighbourIds(chunk)); }, 1.0);
    double editNs = 0;
    for (auto _ : state) {
        const bench::Stopwatch edit;
        w.Edit(pos, after, rebuild);
        editNs += edit.ElapsedNs();
        state.PauseTiming();
        w.Edit(pos, before, true);
        state.ResumeTiming();
    }
    const double perEdit = editNs / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations());
    state.counters["ns_per_item"] = perEdit;
    state.counters["baseline_ns_per_item"] = baseline;
    state.counters["ratio"] = perEdit / baseline;
}
BENCHMARK(BM_Edit)
    ->ArgNames({"case", "rebuild"})
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}})
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(40)  // the untimed undo costs as much again; a fixed count bounds the run
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace

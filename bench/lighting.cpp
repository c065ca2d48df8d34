// Colouring one chunk's mesh from the light maps: an island surface chunk in sunlight with a
// scatter of glow. Measured against a plain pass over the same vertices that reads one sky level
// per vertex into a new colour array.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "baseline.h"
#include "shipped_world.h"
#include "engine/core/runtime.h"
#include "lighting/chunk_light_builder.h"
#include "lighting/direct_sun_lightmap.h"
#include "lighting/glow_lightmap.h"
#include "lighting/sun_lightmap.h"
#include "meshing/chunk_builder.h"
#include "meshing/chunk_mesh_builder.h"
#include "world/assets/asset_library.h"
#include "world/blocks.h"
#include "world/map.h"
#include "world/map_manager.h"
#include "world/world_position.h"

namespace {

using namespace voxisle;

using World = bench::ShippedWorld;

constexpr int SEA_LEVEL = 14;

// Rolling ground between y 12 and 20 over the chunk and its neighbours, water in the dips; each
// column's direct sun stops at its top cell (at the water's surface over the sea, fading in it),
// and one cell in 40 near the ground glows at a random level.
void FillSurface(World& world) {
    Map& map = *world.map;
    DirectSunLightmap& direct = *DirectSunLightmap::instance();
    GlowLightmap& glow = *GlowLightmap::instance();
    const Block* rock = World::Kind(Blocks::rock);
    const Block* dirt = World::Kind(Blocks::dirt);
    const Block* grass = World::Kind(Blocks::grass);
    const Block* water = World::Kind(Blocks::water);
    std::mt19937 rng(3);
    map.GetChunkInstance(1, 1, 1);
    for (int z = 0; z < 96; ++z) {
        for (int x = 0; x < 96; ++x) {
            const double wave =
                std::sin(x * 0.15) * std::cos(z * 0.11) + 0.4 * std::sin((x + z) * 0.07);
            const int height = 16 + static_cast<int>(std::lround(3.0 * wave));  // 12 ... 20
            for (int y = 0; y <= height; ++y) {
                map.SetBlock(x, y, z, y < height - 3 ? rock : y < height ? dirt : grass);
            }
            for (int y = height + 1; y <= SEA_LEVEL; ++y) map.SetBlock(x, y, z, water);
            const int top = std::max(height, SEA_LEVEL);
            direct.SetRay(x, z, SunRay(top + 1, height + 1));
            for (int y = height - 2; y <= height + 3; ++y) {
                if (rng() % 40 == 0) glow.SetLight(x, y, z, static_cast<std::uint8_t>(rng() % 16));
            }
        }
    }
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

}  // namespace

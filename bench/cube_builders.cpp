// The cube-like builders over a terrain chunk: every cell's kind appends its visible sides (and a
// ground block its wings), against a plain pass that appends the same number of quads without
// reading a single neighbour.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "baseline.h"
#include "engine/core/runtime.h"
#include "engine/render/material.h"
#include "meshing/box_builder.h"
#include "meshing/chunk_mesh_builder.h"
#include "world/block_index.h"
#include "world/blocks/cube_family_block.h"
#include "world/blocks/ground_block.h"
#include "world/map.h"
#include "world/map_manager.h"

namespace {

using namespace voxisle;

Face MakeFace(engine::Material* material, float x) {
    Face face;
    face.material = material;
    face.rect = {x, 0, 0.0625f, 0.0625f};
    return face;
}

// Rolling ground over 3 x 3 x 3 chunks with caves, so the middle chunk has surface, cave walls
// and chunk borders to mesh; `ground` is the kind of every filled cell.
struct Terrain {
    engine::Runtime runtime;
    engine::Material opaque{"Stone", "Voxisle/Chunk", nullptr};
    engine::Material wings{"Wings", "Voxisle/ChunkAlphaCutout", nullptr};
    CubeBlock stone;
    GroundBlock grass;
    BlockSet set{"Bench", {&stone, &grass}};
    Map* map = Map::Create();

    Terrain() {
        for (auto* face :
             {&stone.front, &stone.back, &stone.right, &stone.left, &stone.top, &stone.bottom}) {
            *face = MakeFace(&opaque, 0);
        }
        grass.side = MakeFace(&opaque, 0.25f);
        grass.top = MakeFace(&opaque, 0.5f);
        grass.bottom = MakeFace(&opaque, 0.75f);
        grass.wings = MakeFace(&wings, 0);
        MapManager::instance()->SetBlockSet({&set});
    }

    void Fill(const Block& kind) {
        for (int z = 0; z < 96; ++z)
            for (int x = 0; x < 96; ++x) {
                const int height = 36 + (x * 7 + z * 13 + (x * z) % 11) % 24;
                for (int y = 0; y <= height; ++y) {
                    const std::uint32_t h = std::uint32_t(x) * 73856093u ^
                                            std::uint32_t(y) * 19349663u ^
                                            std::uint32_t(z) * 83492791u;
                    map->SetBlock(x, y, z, h % 7 == 0 ? nullptr : &kind);
                }
            }
    }

    void Build(ChunkMeshBuilder& builder) const {
        const Chunk& chunk = *map->GetChunk(1, 1, 1);
        builder.Clear();
        builder.chunk = &chunk;
        for (int index = 0; index < Chunk::ARRAY_SIZE; ++index) {
            const DataBlock cell = chunk.GetBlock(index);
            if (cell.IsEmpty()) continue;
            cell.GetBlock()->Build(builder, cell, BlockIndex::ToPosition(index), index);
        }
    }
};

// The same number of quads appended from the face table at consecutive cells, no culling.
double AppendBaseline(std::size_t quads) {
    ChunkMeshBuilder builder;
    const Face face = MakeFace(nullptr, 0);
    Face drawn = face;
    drawn.materialID = 0;
    return bench::BaselineNsPerItem(
        [&] {
            builder.Clear();
            for (std::size_t q = 0; q < quads; ++q) {
                const int index = static_cast<int>(q & (Chunk::ARRAY_SIZE - 1));
                BoxBuilder::BuildFace(builder, static_cast<CubeSide>(q % 6), drawn,
                                      BlockIndex::ToPosition(index));
            }
            benchmark::DoNotOptimize(builder.vertices.data());
        },
        static_cast<double>(quads));
}

// Meshes the middle chunk of terrain made of one of its kinds; reported per quad appended.
template <class Kind>
void Run(benchmark::State& state, Kind Terrain::*kind) {
    Terrain terrain;
    terrain.Fill(terrain.*kind);
    ChunkMeshBuilder builder;
    terrain.Build(builder);
    const std::size_t quads = builder.vertices.size() / 4;
    const double baseline = AppendBaseline(quads);
    const bench::Stopwatch loop;
    for (auto _ : state) {
        terrain.Build(builder);
        benchmark::DoNotOptimize(builder.vertices.data());
    }
    state.counters["quads"] = static_cast<double>(quads);
    bench::Report(state, loop, static_cast<double>(quads), baseline);
}

void BM_CubeChunk(benchmark::State& state) { Run(state, &Terrain::stone); }
BENCHMARK(BM_CubeChunk)->Unit(benchmark::kMicrosecond);

void BM_GroundChunk(benchmark::State& state) { Run(state, &Terrain::grass); }
BENCHMARK(BM_GroundChunk)->Unit(benchmark::kMicrosecond);

}  // namespace

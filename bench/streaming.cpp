// The view streaming in on the generated 1024 x 1024 island (seed 42), headless: from the game
// scene's start until every chunk of the view's square of columns around the player is meshed
// and uploaded by the world builder, for views 7 and 15; the median of five starts, each on a
// freshly generated map (the generation is not timed). The baseline is meshing the same chunks
// back to back on one thread.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/asset_library.h"
#include "engine/core/app_paths.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "game/scenes/game_scene.h"
#include "game/world_builder.h"
#include "generation/generation_seed.h"
#include "generation/island_generator.h"
#include "meshing/chunk_builder.h"
#include "meshing/chunk_mesh_builder.h"
#include "world/map.h"

namespace {

using namespace voxisle;

constexpr float DT = 1.0f / 60.0f;
constexpr const char* EMPTY_SCENE = "Empty";
constexpr int RUNS = 5;

double WallNs() {
    return std::chrono::duration<double, std::nano>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double Median(std::vector<double> samples) {
    const auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
    std::nth_element(samples.begin(), middle, samples.end());
    return *middle;
}

// The game as the app runs it headless on the generated island, with one view distance.
struct Game {
    std::filesystem::path data = std::filesystem::temp_directory_path() /
                                 ("voxisle-bench-streaming-" + std::to_string(getpid()));
    std::unique_ptr<AssetLibrary> library = AssetLibrary::Load(AssetFolders::Built());
    int viewColumns;
    engine::Window window{{"bench", 1280, 720, engine::GraphicsApi::OpenGL33, true, false}};
    engine::Renderer renderer{window};
    engine::Runtime runtime;

    explicit Game(int columns) : viewColumns(columns) {
        constexpr int ISLAND_SIZE_CHOICE = 1;  // 1024 x 1024
        engine::Log::SetQuiet(true);
        engine::AppPaths::SetDataFolder(data);
        engine::Prefs::StoreInt(IslandGenerator::WORLD_SIZE_KEY, ISLAND_SIZE_CHOICE);
        engine::Scenes::ClearRegistry();
        GameScene::Register(*library, {.viewColumns = viewColumns});
        engine::Scenes::Register(EMPTY_SCENE, [] {});
        runtime.SetRenderCallback([this] {
            renderer.Render();
            renderer.Present();
        });
    }
    ~Game() {
        engine::Scenes::Load(EMPTY_SCENE);
        engine::Scenes::ClearRegistry();
        std::filesystem::remove_all(data);
    }

    void Frame() {
        engine::Input::BeginFrame(DT);
        runtime.RunFrame(DT);
    }
    // A freshly generated island kept for the game scene; the old scene goes.
    void PrepareMap() {
        engine::Scenes::Load(EMPTY_SCENE);
        GenerationSeed::Seed(42);
        engine::KeepBetweenScenes(&GameScene::CreateDefaultMap(*library)->Object());
    }

    // Every column of the square around the player's column is taken and nothing is in flight.
    bool ViewBuilt() const {
        const auto* builder = Map::instance()->Object().Find<WorldBuilder>();
        if (!builder->IsEnabled() || builder->IsBuilding()) return false;
        const Vector3i centre = WorldBuilder::GetCurrentChunkPos();
        const int rings = viewColumns / 2;
        for (int x = std::max(centre.x - rings, 0);
             x <= std::min(centre.x + rings, ChunkGrid::X_SIZE - 1); ++x) {
            for (int z = std::max(centre.z - rings, 0);
                 z <= std::min(centre.z + rings, ChunkGrid::Z_SIZE - 1); ++z) {
                if (!builder->IsColumnTaken(x, z)) return false;
            }
        }
        return true;
    }
    struct Run {
        double ns = 0, longestFrameNs = 0;
        int frames = 0;
    };
    // The game scene from its start until the view is built.
    Run StreamIn() {
        Run run;
        const double start = WallNs();
        engine::Scenes::Load(GameScene::NAME);
        do {
            const double frame = WallNs();
            Frame();
            run.longestFrameNs = std::max(run.longestFrameNs, WallNs() - frame);
            ++run.frames;
        } while (!ViewBuilt());
        run.ns = WallNs() - start;
        return run;
    }
    // The chunks of the view's square that have something to draw.
    std::vector<const Chunk*> ViewChunks() const {
        const Map& map = *Map::instance();
        const Vector3i centre = WorldBuilder::GetCurrentChunkPos();
        const int rings = viewColumns / 2;
        std::vector<const Chunk*> chunks;
        for (int x = centre.x - rings; x <= centre.x + rings; ++x) {
            for (int z = centre.z - rings; z <= centre.z + rings; ++z) {
                for (int y = 0; y < ChunkGrid::Y_SIZE; ++y) {
                    if (!ChunkPosition::Check(x, y, z)) continue;
                    const Chunk* chunk = map.GetChunk(x, y, z);
                    if (chunk != nullptr && chunk->chunkRenderer != nullptr)
                        chunks.push_back(chunk);
                }
            }
        }
        return chunks;
    }
};

void BM_StreamView(benchmark::State& state) {
    Game game(static_cast<int>(state.range(0)));
    game.PrepareMap();
    game.StreamIn();  // once first: the atlas and the shaders' first use are not streaming
    std::vector<double> streams, longest, frames;
    for (auto _ : state) {
        state.PauseTiming();
        game.PrepareMap();
        state.ResumeTiming();
        const Game::Run run = game.StreamIn();
        streams.push_back(run.ns);
        longest.push_back(run.longestFrameNs);
        frames.push_back(run.frames);
        state.SetIterationTime(run.ns / 1e9);
    }
    const std::vector<const Chunk*> chunks = game.ViewChunks();
    ChunkMeshBuilder builder(FaceFormat::Packed);
    std::vector<double> meshing;
    for (int r = 0; r < RUNS; ++r) {
        const double start = WallNs();
        for (const Chunk* chunk : chunks) ChunkBuilder::BuildChunk(builder, *chunk);
        meshing.push_back(WallNs() - start);
    }
    state.counters["chunks"] = static_cast<double>(chunks.size());
    state.counters["frames"] = Median(frames);
    state.counters["longest_frame_ms"] = Median(longest) / 1e6;
    state.counters["stream_ms"] = Median(streams) / 1e6;
    state.counters["ns_per_item"] = Median(streams);
    state.counters["baseline_ns_per_item"] = Median(meshing);
    state.counters["ratio"] = Median(streams) / Median(meshing);
}
BENCHMARK(BM_StreamView)
    ->Arg(7)
    ->Arg(15)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(RUNS);

}  // namespace

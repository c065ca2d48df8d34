// The game's frame on the island built in code, headless: one frame of the game scene once the
// nine columns around the player are built (the main thread's part: every phase and the draw
// calls, not the wait for the GPU), and the streaming in of those columns from the scene's start
// with the longest frame on the way. The frame is measured against one read of as many vertices
// as the frame's meshes hold; the streaming against building the same chunks at once on the
// main thread. Then a generated 1024 x 1024 island with every column built and the camera in its
// middle: a whole frame (waiting for the GPU too) drawing what the view holds, against the same
// frame drawing every chunk.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "baseline.h"
#include "catalogue/asset_library.h"
#include "edit/map_setup.h"
#include "engine/core/app_paths.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "engine/render/gl.h"
#include "engine/render/mesh_holder.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "game/scenes/game_scene.h"
#include "game/world_builder.h"
#include "generation/generation_seed.h"
#include "generation/island_generator.h"
#include "meshing/chunk_renderer.h"
#include "world/map.h"
#include "world/map_utils.h"

namespace {

using namespace voxisle;

constexpr float DT = 1.0f / 60.0f;
constexpr const char* EMPTY_SCENE = "Empty";

double WallNs() {
    return std::chrono::duration<double, std::nano>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double ThreadCpuNs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
}

// The game as the app runs it headless: the authored data, an offscreen window at the app's
// size, the renderer and the runtime with the game scene registered.
struct Game {
    std::unique_ptr<AssetLibrary> library = AssetLibrary::Load(AssetFolders::Built());
    int viewColumns;
    engine::Window window{{"bench", 1280, 720, engine::GraphicsApi::OpenGL33, true, false}};
    engine::Renderer renderer{window};
    engine::Runtime runtime;
    double drawCpuNs = 0;  // the main thread's time in the draw calls, summed over frames

    explicit Game(int columns = 3) : viewColumns(columns) {
        engine::Log::SetQuiet(true);
        engine::Scenes::ClearRegistry();
        GameScene::Register(*library, {.viewColumns = viewColumns});
        engine::Scenes::Register(EMPTY_SCENE, [] {});
        runtime.SetRenderCallback([this] {
            const double start = ThreadCpuNs();
            renderer.Render();
            renderer.Present();
            drawCpuNs += ThreadCpuNs() - start;
        });
    }
    ~Game() { engine::Scenes::ClearRegistry(); }

    // A fresh island map kept for the game scene, as the generator leaves it; the old scene goes.
    Map* PrepareMap() {
        engine::Scenes::Load(EMPTY_SCENE);
        Map* map = GameScene::CreateCodeIslandMap(*library);
        engine::KeepBetweenScenes(&map->Object());
        return map;
    }
    void Frame() {
        engine::Input::BeginFrame(DT);
        runtime.RunFrame(DT);
    }
    static void WaitForGpu() { glFinish(); }

    // The nine columns around the player's column are built and nothing is in flight.
    static bool NineBuilt() {
        const auto* builder = Map::instance()->Object().Find<WorldBuilder>();
        if (!builder->IsEnabled() || builder->IsBuilding()) return false;
        const Vector3i centre = WorldBuilder::GetCurrentChunkPos();
        for (int x = std::max(centre.x - 1, 0); x <= centre.x + 1; ++x) {
            for (int z = std::max(centre.z - 1, 0); z <= centre.z + 1; ++z) {
                if (!builder->IsColumnTaken(x, z)) return false;
            }
        }
        return true;
    }
    // The longest frames while the columns stream in: wall time of the main thread's part, and
    // the main thread's time outside the draw calls.
    struct Longest {
        double wallNs = 0, logicNs = 0;
        int frames = 0;  // how many it took
    };
    // Runs the scene from its start until the nine columns are built.
    Longest StreamIn() {
        engine::Scenes::Load(GameScene::NAME);
        Longest longest;
        do {
            const double wall = WallNs(), cpu = ThreadCpuNs(), draw = drawCpuNs;
            Frame();
            longest.wallNs = std::max(longest.wallNs, WallNs() - wall);
            longest.logicNs = std::max(longest.logicNs, ThreadCpuNs() - cpu - (drawCpuNs - draw));
            WaitForGpu();
            ++longest.frames;
        } while (!NineBuilt());
        return longest;
    }
};

// Calls `visit` with every chunk mesh of the map.
template <class Visit>
void ForEachChunkMesh(const Map& map, Visit visit) {
    for (int i = 0; i < ChunkGrid::ARRAY_SIZE; ++i) {
        const Chunk* chunk = map.GetChunk(i);
        if (chunk == nullptr) continue;
        const auto* holder = chunk->chunkRenderer->Object().Find<engine::MeshHolder>();
        if (holder->GetMesh() != nullptr) visit(*holder->GetMesh());
    }
}

// As many vertices as the chunk meshes hold (which keep theirs on the GPU only, once drawn).
std::vector<engine::Vector3> VerticesLikeTheMeshes(const Map& map) {
    std::size_t count = 0;
    ForEachChunkMesh(map, [&](const engine::Mesh& mesh) { count += mesh.VertexCount(); });
    std::vector<engine::Vector3> vertices(count);
    for (std::size_t i = 0; i < count; ++i) vertices[i] = engine::Vector3(static_cast<float>(i));
    return vertices;
}

float SumOf(const std::vector<engine::Vector3>& vertices) {
    float sum = 0;
    for (engine::Vector3 v : vertices) sum += v.x + v.y + v.z;
    return sum;
}

void BM_Frame(benchmark::State& state) {
    Game game;
    game.PrepareMap();
    game.StreamIn();
    for (int i = 0; i < 30; ++i) {
        game.Frame();
        Game::WaitForGpu();
    }
    const std::vector<engine::Vector3> vertices = VerticesLikeTheMeshes(*Map::instance());
    const double baseline =
        bench::BaselineNsPerItem([&] { benchmark::DoNotOptimize(SumOf(vertices)); }, 1);
    double cpuNs = 0, wallNs = 0;
    game.drawCpuNs = 0;
    for (auto _ : state) {
        const double cpu = ThreadCpuNs(), wall = WallNs();
        game.Frame();
        cpuNs += ThreadCpuNs() - cpu;
        wallNs += WallNs() - wall;
        state.PauseTiming();
        Game::WaitForGpu();
        state.ResumeTiming();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["frame_cpu_ms"] = cpuNs / frames / 1e6;
    state.counters["frame_wall_ms"] = wallNs / frames / 1e6;
    state.counters["draw_cpu_ms"] = game.drawCpuNs / frames / 1e6;
    state.counters["logic_cpu_ms"] = (cpuNs - game.drawCpuNs) / frames / 1e6;
    state.counters["vertices"] = static_cast<double>(vertices.size());
    state.counters["ns_per_item"] = cpuNs / frames;
    state.counters["baseline_ns_per_item"] = baseline;
    state.counters["ratio"] = cpuNs / frames / baseline;
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMillisecond);

// The median time of building every chunk of a fresh island at once on the main thread.
double SyncBuildNs(Game& game) {
    std::vector<double> samples;
    for (int r = 0; r < 5; ++r) {
        Map* map = game.PrepareMap();
        const double start = WallNs();
        MapSetup::Build(*map);
        samples.push_back(WallNs() - start);
        engine::DestroyNow(&map->Object());
    }
    std::nth_element(samples.begin(), samples.begin() + 2, samples.end());
    return samples[2];
}

void BM_StreamIn(benchmark::State& state) {
    Game game;
    game.PrepareMap();
    game.StreamIn();  // once first: the atlas and the shaders' first use are not streaming
    const double baseline = SyncBuildNs(game);
    Game::Longest longest;
    double streamNs = 0, frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game.PrepareMap();
        state.ResumeTiming();
        const double start = WallNs();
        const Game::Longest run = game.StreamIn();
        longest.wallNs = std::max(longest.wallNs, run.wallNs);
        longest.logicNs = std::max(longest.logicNs, run.logicNs);
        frames += run.frames;
        const double elapsed = WallNs() - start;
        streamNs += elapsed;
        state.SetIterationTime(elapsed / 1e9);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["longest_frame_ms"] = longest.wallNs / 1e6;
    state.counters["longest_logic_ms"] = longest.logicNs / 1e6;
    state.counters["frames"] = frames / static_cast<double>(state.iterations());
    state.counters["ns_per_item"] = streamNs / runs;
    state.counters["baseline_ns_per_item"] = baseline;
    state.counters["ratio"] = streamNs / runs / baseline;
}
BENCHMARK(BM_StreamIn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// A whole frame, the GPU's part included: what the frame time of a player is.
double WholeFrameNs(Game& game) {
    const double start = WallNs();
    game.Frame();
    Game::WaitForGpu();
    return WallNs() - start;
}

double MedianFrameNs(Game& game, int frames) {
    std::vector<double> samples;
    for (int i = 0; i < frames; ++i) samples.push_back(WholeFrameNs(game));
    std::nth_element(samples.begin(), samples.begin() + frames / 2, samples.end());
    return samples[static_cast<std::size_t>(frames / 2)];
}

void BM_FrameWholeIsland(benchmark::State& state) {
    constexpr int ISLAND_SIZE_CHOICE = 1;  // 1024 x 1024
    constexpr int EVERY_COLUMN = 33;       // from the middle column, 16 rings reach every edge
    const std::filesystem::path data = std::filesystem::temp_directory_path() /
                                       ("voxisle-bench-frame-" + std::to_string(getpid()));
    engine::AppPaths::SetDataFolder(data);
    engine::Prefs::StoreInt(IslandGenerator::WORLD_SIZE_KEY, ISLAND_SIZE_CHOICE);
    GenerationSeed::Seed(42);
    Game game(EVERY_COLUMN);
    engine::Scenes::Load(EMPTY_SCENE);
    Map* map = GameScene::CreateDefaultMap(*game.library);
    engine::KeepBetweenScenes(&map->Object());
    MapSetup::Build(*map);  // every column at once; the builder then finds nothing left to do
    engine::Scenes::Load(GameScene::NAME);
    auto* builder = map->Object().Find<WorldBuilder>();
    while (!builder->IsEnabled()) game.Frame();  // the player placed over the middle
    game.Frame();
    builder->WaitForWorker();
    builder->StopRoutines();                         // it would only build again what is built
    for (int i = 0; i < 5; ++i) WholeFrameNs(game);  // uploads, shader variants

    game.renderer.SetCulling(false);
    const double everyChunkNs = MedianFrameNs(game, 5);
    const int everyChunk = game.renderer.LastFrameCounts().meshesDrawn;
    game.renderer.SetCulling(true);
    double frameNs = 0;
    for (auto _ : state) {
        const double ns = WholeFrameNs(game);
        frameNs += ns;
        state.SetIterationTime(ns / 1e9);
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["chunks_drawn"] = game.renderer.LastFrameCounts().meshesDrawn;
    state.counters["chunks_culled"] = game.renderer.LastFrameCounts().meshesCulled;
    state.counters["chunks_all"] = everyChunk;
    state.counters["gpu_mib"] = static_cast<double>(game.renderer.GpuBytes()) / (1024.0 * 1024.0);
    state.counters["ns_per_item"] = frameNs / frames;
    state.counters["baseline_ns_per_item"] = everyChunkNs;
    state.counters["ratio"] = frameNs / frames / everyChunkNs;
    engine::Scenes::Load(EMPTY_SCENE);
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_FrameWholeIsland)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

// The generator screen's preview update: 512 x 512 noise samples coloured through the gradient
// table, split over the thread pool, on two processors and on all of them. A drag redraws it
// once per frame, so one update must stay under 16 ms on two processors. The baseline reads
// the same number of colours back from an array on one thread.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <thread>
#include <vector>

#include "baseline.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "generation/generation_seed.h"
#include "generation/generator_objects.h"
#include "generation/island_generator_gui.h"
#include "shipped_world.h"

namespace {

using namespace voxisle;

void BM_PreviewUpdate(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    bench::ShippedWorld world;
    GenerationSeed::Seed(20261224);
    engine::SceneObject* obj = GeneratorObjects::CreateIsland();
    auto* screen = obj->Attach<IslandGeneratorGUI>();
    screen->previewProcessors = static_cast<int>(state.range(0));
    screen->Prepare();
    constexpr double PIXELS = IslandGeneratorGUI::PREVIEW_SIZE * IslandGeneratorGUI::PREVIEW_SIZE;
    const auto& texels = screen->Texture().pixels;
    const double baseline = bench::BaselineNsPerItem(
        [&] {
            std::uint32_t sum = 0;
            for (const engine::Color32 c : texels) sum += c.r + c.g + c.b;
            benchmark::DoNotOptimize(sum);
        },
        PIXELS);
    const bench::Stopwatch loop;
    for (auto _ : state) screen->UpdatePreview();
    bench::Report(state, loop, PIXELS, baseline);
    state.counters["ms_per_update"] =
        loop.ElapsedNs() * 1e-6 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PreviewUpdate)
    ->Arg(2)
    ->Arg(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

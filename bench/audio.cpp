// The mixer's fill, as the audio thread calls it for one device buffer, with every voice busy.
#include "engine/audio/audio.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "baseline.h"
#include "engine/audio/mixer.h"
#include "engine/audio/synth.h"

namespace {

using engine::Mixer;

void BM_MixerFill16Voices(benchmark::State& state) {
    constexpr int FRAMES = engine::Audio::DEVICE_FRAMES;
    constexpr int SAMPLES = FRAMES * Mixer::CHANNELS;
    // Long enough that voices seldom end; pitched apart, so each takes the interpolating path.
    const engine::Wave wave = engine::Synth::Noise(4.0f, 1);
    Mixer mixer;
    mixer.SetVolume(engine::Audio::VolumeGain(engine::Audio::DEFAULT_VOLUME));
    const auto fillVoices = [&] {
        for (int v = mixer.ActiveVoices(); v < Mixer::VOICES; ++v) {
            mixer.Play({.samples = wave.data(),
                        .length = static_cast<int>(wave.size()),
                        .sound = v,
                        .gain = 0.8f,
                        .pitch = 0.9f + 0.013f * static_cast<float>(v)});
        }
    };
    std::vector<float> out(SAMPLES), source(SAMPLES, 0.25f);
    // The plain pass: the same buffer filled by a copy, as a callback with nothing to mix does.
    const double baseline = bench::BaselineNsPerItem(
        [&] {
            std::memcpy(out.data(), source.data(), SAMPLES * sizeof(float));
            benchmark::DoNotOptimize(out.data());
        },
        1);
    fillVoices();
    const bench::Stopwatch loop;
    for (auto _ : state) {
        mixer.Fill(out.data(), FRAMES);
        benchmark::DoNotOptimize(out.data());
        if (mixer.ActiveVoices() < Mixer::VOICES) fillVoices();
    }
    bench::Report(state, loop, 1, baseline);
    state.counters["callback_ms"] =
        loop.ElapsedNs() / static_cast<double>(state.iterations()) / 1e6;
    state.counters["voices"] = Mixer::VOICES;
    state.counters["frames"] = FRAMES;
}
BENCHMARK(BM_MixerFill16Voices)->Unit(benchmark::kMicrosecond);

}  // namespace

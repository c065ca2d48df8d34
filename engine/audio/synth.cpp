/*
 * Computes mono waves in memory, sample by sample. A generator returns a fresh wave, the shaping
 * functions rewrite it in place, and Add layers one wave onto another. Finish belongs last, since
 * later shaping could disturb the faded end or the peak it sets. Random state, phase and filter
 * memory are locals, so calls share nothing.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/mixer.h"

namespace engine {

namespace {
constexpr float RATE = static_cast<float>(Mixer::RATE);

// xorshift32: quick, and the same on every platform, so effects come out alike everywhere.
class Rng {
public:
    // Zero is replaced because shifts and xors of zero stay zero, which would make every draw -1.
    explicit Rng(std::uint32_t seed) : state(seed != 0 ? seed : 0x9e3779b9u) {}
    float Signed() {  // -1..1
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // The top 24 bits fit a float exactly: 0 gives -1, 2^23 gives 0, and the largest lands
        // just below 1.
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }
    float Unit() { return (Signed() + 1.0f) * 0.5f; }  // 0..1

private:
    std::uint32_t state;
};

// The one-pole coefficient of a cut-off frequency.
float PoleFor(float hz) { return 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * hz / RATE); }
}  // namespace

int Synth::Frames(float seconds) {
    // Rounding keeps float error from losing a frame; a negative time counts as 0 frames.
    return std::max(0, static_cast<int>(std::lround(seconds * RATE)));
}

Wave Synth::Noise(float seconds, std::uint32_t seed) {
    Rng rng(seed);
    Wave wave(Frames(seconds));
    for (float& sample : wave) sample = rng.Signed();
    return wave;
}

Wave Synth::Crackle(float seconds, float perSecond, std::uint32_t seed) {
    Rng rng(seed);
    Wave wave(Frames(seconds));
    const float chance = perSecond / RATE;
    for (float& sample : wave) {
        // At 480 clicks a second the chance is 0.01 a frame. A click takes a second draw for its
        // height.
        if (rng.Unit() < chance) sample = rng.Signed();
    }
    return wave;
}

Wave Synth::Tone(float seconds, float fromHz, float toHz) {
    Wave wave(Frames(seconds));
    const float frames = static_cast<float>(wave.size());
    double phase = 0;
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const float t = frames > 0 ? static_cast<float>(i) / frames : 0.0f;
        const float hz = fromHz * std::pow(toHz / fromHz, t);
        wave[i] = static_cast<float>(std::sin(phase));
        // Summing the phase keeps the sine continuous while its frequency moves; 200 to 800 Hz
        // passes 400 Hz halfway.
        phase += 2.0 * std::numbers::pi * hz / RATE;
    }
    return wave;
}

void Synth::LowPass(Wave& wave, float hz) {
    const float pole = PoleFor(hz);
    float state = 0;
    for (float& sample : wave) {
        state += pole * (sample - state);
        sample = state;
    }
}

void Synth::HighPass(Wave& wave, float hz) {
    const float pole = PoleFor(hz);
    float state = 0;
    for (float& sample : wave) {
        state += pole * (sample - state);
        sample -= state;
    }
}

void Synth::Envelope(Wave& wave, float attack, float decay) {
    const int rise = Frames(attack);
    // The floor of one frame keeps a zero decay from dividing by zero.
    const float fall = std::exp(-1.0f / std::max(1.0f, decay * RATE));
    float level = 1;
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const int frame = static_cast<int>(i);
        if (frame < rise) {
            // A rise of 4 frames gives 0.25, 0.5, 0.75, 1.
            wave[i] *= static_cast<float>(frame + 1) / static_cast<float>(rise);
        } else {
            wave[i] *= level;
            level *= fall;
        }
    }
}

void Synth::Add(Wave& into, const Wave& wave, float gain, float at) {
    const std::size_t start = static_cast<std::size_t>(Frames(at));
    if (into.size() < start + wave.size()) into.resize(start + wave.size(), 0.0f);
    for (std::size_t i = 0; i < wave.size(); ++i) into[start + i] += gain * wave[i];
}

float Synth::Peak(const Wave& wave) {
    float peak = 0;
    for (float sample : wave) peak = std::max(peak, std::abs(sample));
    return peak;
}

void Synth::Finish(Wave& wave, float peak) {
    const std::size_t frames = std::min(wave.size(), static_cast<std::size_t>(Frames(FADE)));
    const std::size_t start = wave.size() - frames;
    for (std::size_t i = 0; i < frames; ++i) {
        // Over 240 frames the factors run from 240/241 to 1/241; a shorter wave fades whole.
        wave[start + i] *= static_cast<float>(frames - i) / static_cast<float>(frames + 1);
    }
    Normalize(wave, peak);
}

void Synth::Normalize(Wave& wave, float peak) {
    const float found = Peak(wave);
    // A silent wave stays as it is, avoiding a division by zero.
    if (found <= 0) return;
    for (float& sample : wave) sample *= peak / found;
}

}  // namespace engine

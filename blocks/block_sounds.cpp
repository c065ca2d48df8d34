#include "blocks/block_sounds.h"

#include <array>
#include <iterator>

#include "engine/audio/audio.h"
#include "world/block.h"

namespace voxisle {

namespace {
using engine::Synth;
using engine::Wave;

constexpr BlockAction ACTIONS[] = {BlockAction::Dig, BlockAction::Place, BlockAction::Step};
constexpr int FAMILIES = static_cast<int>(std::size(SoundFamilies::ALL));

// A family's sound: a band of noise, some crackle (grit, rustle) and a tone (the body of wood,
// the ring of glass, the gulp of water), each dying away.
struct Recipe {
    float seconds;
    float lowHz, highHz;  // the noise's band
    float decay;          // of the noise, seconds per factor e
    float crackle;        // clicks a second; 0 for none
    float toneFrom, toneTo, toneGain, toneDecay;
    float ring;  // a second partial at this multiple of the tone, at half its gain; 0 for none
};

constexpr Recipe RECIPES[FAMILIES] = {
    // stone: a hard, bright scrape over a short low knock
    {0.16f, 700, 4500, 0.035f, 0, 150, 105, 0.5f, 0.025f, 0},
    // wood: a hollow knock
    {0.20f, 300, 2000, 0.03f, 0, 230, 190, 0.9f, 0.05f, 2.7f},
    // grass: a soft rustle
    {0.24f, 500, 3500, 0.07f, 900, 0, 0, 0, 0, 0},
    // sand: a fine, grainy hiss
    {0.20f, 1800, 7500, 0.06f, 2500, 0, 0, 0, 0, 0},
    // glass: a tick and a ring
    {0.40f, 3000, 9000, 0.015f, 0, 2600, 2550, 0.6f, 0.12f, 1.51f},
    // water: a gulp rising in pitch
    {0.26f, 200, 1500, 0.06f, 0, 320, 900, 0.8f, 0.06f, 0},
};

// How an action changes its family's sound: placing is shorter and duller, a step quieter still.
struct Variant {
    float length, decay, bright, pitch, peak;
};
constexpr Variant VARIANTS[] = {
    {1.0f, 1.0f, 1.0f, 1.0f, 0.8f},   // dig
    {0.7f, 0.6f, 0.7f, 0.85f, 0.7f},  // place
    {0.6f, 0.5f, 0.6f, 1.0f, 0.45f},  // step
};

Wave Make(const Recipe& r, const Variant& v, std::uint32_t seed) {
    const float seconds = r.seconds * v.length;
    const float high = r.highHz * v.bright;
    Wave wave = Synth::Noise(seconds, seed);
    Synth::HighPass(wave, r.lowHz);
    Synth::LowPass(wave, high);
    Synth::LowPass(wave, high);
    Synth::Envelope(wave, 0.002f, r.decay * v.decay);
    if (r.crackle > 0) {
        Wave grit = Synth::Crackle(seconds, r.crackle, seed + 1);
        Synth::LowPass(grit, high);
        Synth::Envelope(grit, 0.004f, 2 * r.decay * v.decay);
        Synth::Add(wave, grit, 2.0f);
    }
    if (r.toneGain > 0) {
        const float from = r.toneFrom * v.pitch, to = r.toneTo * v.pitch;
        Wave body = Synth::Tone(seconds, from, to);
        Synth::Envelope(body, 0.001f, r.toneDecay * v.decay);
        Synth::Add(wave, body, r.toneGain);
        if (r.ring > 0) {
            Wave ring = Synth::Tone(seconds, from * r.ring, to * r.ring);
            Synth::Envelope(ring, 0.001f, r.toneDecay * v.decay * 0.7f);
            Synth::Add(wave, ring, r.toneGain * 0.5f);
        }
    }
    Synth::Finish(wave, v.peak);
    return wave;
}

// A wash of noise, then bubbles rising as the water closes.
Wave SplashWave() {
    Wave wave = Synth::Noise(0.7f, 101);
    Synth::HighPass(wave, 300);
    Synth::LowPass(wave, 4000);
    Synth::Envelope(wave, 0.015f, 0.18f);
    constexpr float BUBBLES[][2] = {{0.12f, 420}, {0.18f, 610}, {0.25f, 500},
                                    {0.33f, 720}, {0.41f, 560}, {0.5f, 680}};
    for (const auto& [at, hz] : BUBBLES) {
        Wave bubble = Synth::Tone(0.05f, hz, hz * 2.4f);
        Synth::Envelope(bubble, 0.003f, 0.015f);
        Synth::Add(wave, bubble, 0.35f, at);
    }
    Synth::Finish(wave, 0.8f);
    return wave;
}

// A slow swell of low noise: an arm's pull through the water.
Wave SwimWave() {
    Wave wave = Synth::Noise(0.5f, 202);
    Synth::HighPass(wave, 150);
    Synth::LowPass(wave, 1200);
    Synth::Envelope(wave, 0.12f, 0.12f);
    Synth::Finish(wave, 0.45f);
    return wave;
}

// The latch's click, in both door sounds.
Wave Latch() {
    Wave click = Synth::Noise(0.02f, 303);
    Synth::HighPass(click, 1500);
    Synth::Envelope(click, 0.0005f, 0.006f);
    return click;
}

// The latch, then a short creak of the hinge.
Wave DoorOpenWave() {
    Wave wave = Latch();
    Wave creak = Synth::Tone(0.3f, 380, 470);
    Synth::Add(creak, Synth::Tone(0.3f, 380 * 2.02f, 470 * 2.02f), 0.5f);
    Synth::Envelope(creak, 0.04f, 0.1f);
    Synth::Add(wave, creak, 0.5f, 0.02f);
    Synth::Finish(wave, 0.6f);
    return wave;
}

// A wooden thud and the latch falling into place.
Wave DoorCloseWave() {
    Wave wave = Synth::Tone(0.25f, 110, 70);
    Synth::Envelope(wave, 0.001f, 0.05f);
    Wave knock = Synth::Noise(0.1f, 404);
    Synth::HighPass(knock, 200);
    Synth::LowPass(knock, 1500);
    Synth::Envelope(knock, 0.001f, 0.03f);
    Synth::Add(wave, knock, 0.6f);
    Synth::Add(wave, Latch(), 0.5f, 0.03f);
    Synth::Finish(wave, 0.8f);
    return wave;
}

struct Bank {
    std::array<std::array<engine::SoundId, FAMILIES>, std::size(ACTIONS)> actions{};
    engine::SoundId splash, swim, doorOpen, doorClose;
};

const Bank& TheBank() {
    static const Bank bank = [] {
        Bank made{};
        std::uint32_t seed = 1;
        for (const BlockAction action : ACTIONS) {
            const auto a = static_cast<std::size_t>(action);
            for (const SoundFamily family : SoundFamilies::ALL) {
                const auto f = static_cast<std::size_t>(family);
                made.actions[a][f] = engine::Audio::Add(BlockSounds::Name(action, family),
                                                        Make(RECIPES[f], VARIANTS[a], seed++));
            }
        }
        made.splash = engine::Audio::Add(BlockSounds::SPLASH, SplashWave());
        made.swim = engine::Audio::Add(BlockSounds::SWIM, SwimWave());
        made.doorOpen = engine::Audio::Add(BlockSounds::DOOR_OPEN, DoorOpenWave());
        made.doorClose = engine::Audio::Add(BlockSounds::DOOR_CLOSE, DoorCloseWave());
        return made;
    }();
    return bank;
}

// Repeats of one effect (steps, above all) vary a little in pitch, in a fixed round.
float NextPitch() {
    constexpr float PITCHES[] = {1.0f, 0.94f, 1.05f, 0.97f, 1.03f, 0.96f};
    static std::size_t next = 0;
    return PITCHES[next++ % std::size(PITCHES)];
}
}  // namespace

void BlockSounds::Load() { TheBank(); }

void BlockSounds::Play(BlockAction action, const Block& kind, float gain) {
    const auto family = static_cast<std::size_t>(SoundFamilies::Of(kind));
    engine::Audio::Play(TheBank().actions[static_cast<std::size_t>(action)][family], gain,
                        NextPitch());
}

void BlockSounds::Splash(float gain) { engine::Audio::Play(TheBank().splash, gain); }

void BlockSounds::Swim() { engine::Audio::Play(TheBank().swim, 1, NextPitch()); }

void BlockSounds::Door(bool opened) {
    engine::Audio::Play(opened ? TheBank().doorOpen : TheBank().doorClose);
}

std::string BlockSounds::Name(BlockAction action, SoundFamily family) {
    constexpr std::string_view VERBS[] = {"dig_", "place_", "step_"};
    return std::string(VERBS[static_cast<std::size_t>(action)]) +
           std::string(SoundFamilies::Name(family));
}

std::vector<std::string> BlockSounds::Names() {
    std::vector<std::string> names;
    for (const BlockAction action : ACTIONS) {
        for (const SoundFamily family : SoundFamilies::ALL) names.push_back(Name(action, family));
    }
    for (const std::string_view name : {SPLASH, SWIM, DOOR_OPEN, DOOR_CLOSE}) {
        names.emplace_back(name);
    }
    return names;
}

}  // namespace voxisle

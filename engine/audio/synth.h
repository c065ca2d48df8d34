#pragma once
// Synth: the pieces the game's sound effects are built from, each a mono wave at Mixer::RATE:
// noise, crackle and gliding tones, shaped by one-pole filters and an attack-decay envelope, and
// added together. The same seed gives the same wave.

#include <cstdint>
#include <vector>

namespace engine {

using Wave = std::vector<float>;

class Synth {
public:
    Synth() = delete;
    static int Frames(float seconds);                      // at Mixer::RATE
    static Wave Noise(float seconds, std::uint32_t seed);  // white, within -1..1
    // Sparse clicks of random height and sign, about `perSecond` of them: grit, rustle, bubbles.
    static Wave Crackle(float seconds, float perSecond, std::uint32_t seed);
    // A sine from fromHz to toHz, gliding evenly in pitch (exponentially in frequency).
    static Wave Tone(float seconds, float fromHz, float toHz);

    static void LowPass(Wave& wave, float hz);   // one pole: falls 6 dB an octave above hz
    static void HighPass(Wave& wave, float hz);  // the wave less its low pass
    // Rises linearly over `attack` seconds, then falls by a factor e every `decay` seconds.
    static void Envelope(Wave& wave, float attack, float decay);
    // Adds `wave` times gain, starting `at` seconds in; `into` grows to hold it.
    static void Add(Wave& into, const Wave& wave, float gain = 1, float at = 0);
    static void Normalize(Wave& wave, float peak);  // the largest magnitude becomes peak
    // The last touch of an effect: a fade to zero over its last FADE seconds, so that its end is
    // never heard as a click, then Normalize.
    static void Finish(Wave& wave, float peak);
    static constexpr float FADE = 0.005f;
    static float Peak(const Wave& wave);
};

}  // namespace engine

/*
 * Checks the building blocks for synthesised sounds by measuring the waves they produce. The
 * filters, the envelope and Finish change a wave in place, so each test makes a wave, applies one
 * step and looks at the samples or the peak.
 */
#include "engine/audio/synth.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/mixer.h"

namespace engine {
namespace {

// The steady amplitude of a filtered tone, after the filter has settled.
float Passed(float toneHz, bool lowPass, float cutHz) {
    Wave wave = Synth::Tone(0.2f, toneHz, toneHz);
    if (lowPass) {
        Synth::LowPass(wave, cutHz);
    } else {
        Synth::HighPass(wave, cutHz);
    }
    // Only the second half is measured, since the filter's response to the sudden start of the
    // tone would distort the peak.
    const Wave tail(wave.begin() + static_cast<long>(wave.size() / 2), wave.end());
    return Synth::Peak(tail);
}

TEST(Synth, FiltersPassTheirBandAndDampTheOther) {
    struct Case {
        float toneHz;
        bool lowPass;
        float min, max;
    };
    for (const Case c : {Case{100, true, 0.95f, 1.01f}, Case{8000, true, 0.0f, 0.2f},
                         Case{8000, false, 0.8f, 1.1f}, Case{50, false, 0.0f, 0.1f}}) {
        const float passed = Passed(c.toneHz, c.lowPass, 1000);
        EXPECT_GE(passed, c.min) << c.toneHz << (c.lowPass ? " low" : " high");
        EXPECT_LE(passed, c.max) << c.toneHz << (c.lowPass ? " low" : " high");
    }
}

TEST(Synth, EnvelopeRisesOverItsAttackThenDiesAway) {
    Wave wave(static_cast<std::size_t>(Synth::Frames(0.5f)), 1.0f);
    Synth::Envelope(wave, 0.01f, 0.05f);
    const std::size_t attack = static_cast<std::size_t>(Synth::Frames(0.01f));
    EXPECT_LT(wave[0], 0.01f);
    EXPECT_NEAR(wave[attack - 1], 1.0f, 1e-6f);
    // One decay time after the attack the level has fallen to 1/e, about 0.37.
    EXPECT_NEAR(wave[attack + static_cast<std::size_t>(Synth::Frames(0.05f))], std::exp(-1.0f),
                0.01f);
    // The 0.49 s after the attack are nearly ten decay times, which leaves less than 0.0001.
    EXPECT_LT(wave.back(), 1e-3f);
}

TEST(Synth, FinishEndsAtSilenceAtTheWantedPeak) {
    Wave wave = Synth::Noise(0.1f, 3);
    Synth::Finish(wave, 0.6f);
    EXPECT_NEAR(Synth::Peak(wave), 0.6f, 1e-6f);
    // The fade must have brought the last sample to within one step of silence, a step being the
    // peak divided by the frames of the fade.
    EXPECT_LT(std::abs(wave.back()), 0.6f / static_cast<float>(Synth::Frames(Synth::FADE)));
    EXPECT_EQ(Synth::Noise(0.1f, 3), Synth::Noise(0.1f, 3));  // the same seed, the same wave
}

}  // namespace
}  // namespace engine

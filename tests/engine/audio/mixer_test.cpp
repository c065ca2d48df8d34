/*
 * Drives a Mixer on one thread: Play and SetVolume stand for the game's side, and each Render call
 * for one turn of the audio thread. Plays wait in a queue until a fill takes them, so the tests
 * render before they look at voices. The samples are interleaved by channel, which is why indices
 * step by CHANNELS.
 */
#include "engine/audio/mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine {
namespace {

// Fills frames of output from the mixer, as the audio thread would.
std::vector<float> Render(Mixer& mixer, int frames) {
    // The filler lies far outside the range of sound, so a sample that Fill leaves unwritten fails
    // the checks on the output.
    std::vector<float> out(static_cast<std::size_t>(frames * Mixer::CHANNELS), -9.0f);
    mixer.Fill(out.data(), frames);
    return out;
}

float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

// The command holds a bare pointer to the samples, so the wave must stay alive and unchanged in
// size for as long as the mixer may play it.
PlayCommand Command(const std::vector<float>& wave, int sound = 0, float gain = 1,
                    float pitch = 1) {
    return {.samples = wave.data(),
            .length = static_cast<int>(wave.size()),
            .sound = sound,
            .gain = gain,
            .pitch = pitch};
}

TEST(Mixer, OneVoiceComesOutAtItsGainTimesTheVolumeOnBothChannels) {
    struct Case {
        float gain, volume, level;
    };
    // Longer than the 64 + 512 frames rendered below, so the voice can't end during the
    // measurement.
    const std::vector<float> steady(4096, 0.5f);
    for (const Case c : {Case{1, 1, 0.5f}, Case{0.5f, 1, 0.25f}, Case{1, 0.64f, 0.32f},
                         Case{0.4f, 0.25f, 0.05f}}) {
        Mixer mixer;
        mixer.SetVolume(c.volume);
        mixer.Play(Command(steady, 0, c.gain));
        Render(mixer, 64);  // the volume ramps from where it was over one fill
        const std::vector<float> out = Render(mixer, 512);
        // The level is sample x gain x volume; the last case gives 0.5 x 0.4 x 0.25 = 0.05.
        for (float sample : out) ASSERT_NEAR(sample, c.level, 1e-5f) << c.gain << " " << c.volume;
    }
}

TEST(Mixer, SixteenFullScaleVoicesStayUnderTheCeilingAndLoud) {
    Mixer mixer;
    std::vector<std::vector<float>> waves;
    for (int v = 0; v < Mixer::VOICES; ++v) {
        // The outer vector may grow and move its waves, but a moved vector keeps its buffer, so
        // the pointers already given to the mixer stay valid.
        std::vector<float>& wave = waves.emplace_back(Mixer::RATE / 2);
        // Multiples of one base pitch, 110 Hz, 220 Hz and so on, all starting at phase zero, so
        // the waves add up to high peaks at regular intervals.
        const float hz = 110.0f * static_cast<float>(v + 1);
        for (std::size_t i = 0; i < wave.size(); ++i) {
            wave[i] = std::sin(2 * std::numbers::pi_v<float> * hz * static_cast<float>(i) /
                               static_cast<float>(Mixer::RATE));
        }
        mixer.Play(Command(wave, v));
    }
    float loudest = 0;
    // 20 blocks of 1024 are 20480 frames, which must stay below the RATE / 2 frames of a wave for
    // all voices to be active afterwards.
    for (int block = 0; block < 20; ++block) {
        const std::vector<float> out = Render(mixer, 1024);
        for (float sample : out) ASSERT_LE(std::abs(sample), Mixer::CEILING);
        loudest = std::max(loudest, Peak(out));
    }
    EXPECT_EQ(mixer.ActiveVoices(), Mixer::VOICES);
    EXPECT_GT(loudest, 0.9f * Mixer::CEILING);  // limited, not silenced
}

TEST(Mixer, ASoundStopsWhenItEndsAtItsPitch) {
    struct Case {
        float pitch;
        // Length divided by pitch: 100 frames last 50 at pitch 2 and 200 at pitch 0.5.
        int heard;  // frames with sound in them
    };
    const std::vector<float> blip(100, 0.5f);
    for (const Case c : {Case{1, 100}, Case{2, 50}, Case{0.5f, 200}}) {
        Mixer mixer;
        mixer.Play(Command(blip, 0, 1, c.pitch));
        const std::vector<float> out = Render(mixer, 1024);
        for (int frame = 0; frame < 1024; ++frame) {
            const float left = out[static_cast<std::size_t>(frame * Mixer::CHANNELS)];
            // The last frame heard fades towards the silence after the wave.
            if (frame < c.heard - 1) {
                ASSERT_GT(left, 0.2f) << "pitch " << c.pitch << " frame " << frame;
            } else if (frame >= c.heard) {
                ASSERT_EQ(left, 0.0f) << "pitch " << c.pitch << " frame " << frame;
            }
        }
        EXPECT_EQ(mixer.ActiveVoices(), 0) << c.pitch;
    }
}

TEST(Mixer, AFullMixerStealsTheOldestVoice) {
    Mixer mixer;
    const std::vector<float> longWave(Mixer::RATE, 0.01f);
    for (int sound = 0; sound < Mixer::VOICES; ++sound) {
        mixer.Play(Command(longWave, sound));
        // A fill after each play starts the voices one by one, so sound 0 is surely the oldest and
        // sound 1 the next.
        Render(mixer, 16);
    }
    ASSERT_EQ(mixer.ActiveVoices(), Mixer::VOICES);
    mixer.Play(Command(longWave, 100));
    mixer.Play(Command(longWave, 101));
    // Both extra plays are taken in this one fill. They must displace sounds 0 and 1, not each
    // other, which the counts below tell apart.
    Render(mixer, 16);
    EXPECT_EQ(mixer.ActiveVoices(), Mixer::VOICES);
    EXPECT_EQ(mixer.VoicesOf(0), 0);
    EXPECT_EQ(mixer.VoicesOf(1), 0);
    EXPECT_EQ(mixer.VoicesOf(2), 1);
    EXPECT_EQ(mixer.VoicesOf(100), 1);
    EXPECT_EQ(mixer.VoicesOf(101), 1);
}

TEST(Mixer, VolumeZeroIsSilenceReachedWithoutAJump) {
    Mixer mixer;
    const std::vector<float> steady(Mixer::RATE, 0.5f);
    mixer.Play(Command(steady));
    Render(mixer, 256);
    mixer.SetVolume(0);
    const std::vector<float> ramp = Render(mixer, 256);
    // Compares each sample with the one of the same channel a frame earlier. Falling from 0.5 to 0
    // over 256 frames takes about 0.002 a frame, well under the limit of 0.01.
    for (std::size_t i = Mixer::CHANNELS; i < ramp.size(); ++i) {
        ASSERT_LE(ramp[i], ramp[i - Mixer::CHANNELS] + 1e-6f) << i;
        ASSERT_LT(ramp[i - Mixer::CHANNELS] - ramp[i], 0.01f) << i;
    }
    const std::vector<float> after = Render(mixer, 1024);
    for (float sample : after) ASSERT_EQ(sample, 0.0f);
    EXPECT_EQ(mixer.ActiveVoices(), 1);  // still playing, unheard
}

TEST(Mixer, RefusesPlaysBeyondTheQueueUntilAFillTakesThem) {
    Mixer mixer;
    const std::vector<float> wave(64, 0.1f);
    // Nothing renders in between, so the queue must hold exactly QUEUE commands before it refuses
    // one.
    for (int i = 0; i < Mixer::QUEUE; ++i) ASSERT_TRUE(mixer.Play(Command(wave, i)));
    EXPECT_FALSE(mixer.Play(Command(wave, Mixer::QUEUE)));
    // Takes the whole queue but plays only 8 of the 64 frames, so no voice has ended by the time
    // they are counted.
    Render(mixer, 8);
    // This play is only queued, as no fill follows; the newest sound holding a voice is still
    // QUEUE - 1.
    EXPECT_TRUE(mixer.Play(Command(wave, Mixer::QUEUE)));
    // Of the queued plays, the last VOICES hold the voices.
    EXPECT_EQ(mixer.VoicesOf(Mixer::QUEUE - 1), 1);
    EXPECT_EQ(mixer.VoicesOf(0), 0);
}

}  // namespace
}  // namespace engine

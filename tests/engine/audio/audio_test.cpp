/*
 * Checks the static Audio interface: the volume curve, the registry of sounds by name, and opening
 * and closing the device. The registry is shared by the whole process, so the tests use names of
 * their own and compare play counts by difference.
 */
#include "engine/audio/audio.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The gain is the square of the fraction: 80 percent gives 0.8 x 0.8 = 0.64. Percentages outside 0
// to 100 are clamped first.
TEST(Audio, VolumePercentMapsToGainSquaredWithinRange) {
    struct Case {
        int percent;
        float gain;
    };
    for (const Case c :
         {Case{-5, 0}, Case{0, 0}, Case{50, 0.25f}, Case{80, 0.64f}, Case{100, 1}, Case{150, 1}}) {
        EXPECT_FLOAT_EQ(Audio::VolumeGain(c.percent), c.gain) << c.percent;
    }
}

TEST(Audio, KeepsTheFirstWaveOfANameAndCountsPlaysWithoutADevice) {
    ASSERT_FALSE(Audio::IsOpen());
    const SoundId first = Audio::Add("test_blip", Wave(10, 0.5f));
    // The second wave is dropped and the first id returned, so ids already handed out keep their
    // sound.
    EXPECT_EQ(Audio::Add("test_blip", Wave(20, 0.1f)), first);
    EXPECT_EQ(Audio::WaveOf(first).size(), 10u);
    EXPECT_EQ(Audio::Find("test_blip"), first);
    EXPECT_FALSE(Audio::Find("test_none"));
    const int before = Audio::PlayCount("test_blip");
    Audio::Play(first);
    Audio::Play(first, 0.5f, 2);
    EXPECT_EQ(Audio::PlayCount("test_blip"), before + 2);
    EXPECT_EQ(Audio::PlayCount("test_none"), 0);
}

TEST(Audio, OpensTheDummyDriverAndNothingWhenMuted) {
    Audio::Open({.muted = true});
    EXPECT_FALSE(Audio::IsOpen());
    Audio::Open({.dummy = true});
    ASSERT_TRUE(Audio::IsOpen());
    Audio::Play(Audio::Add("test_tone", Synth::Tone(0.05f, 440, 440)));
    Audio::Close();
    EXPECT_FALSE(Audio::IsOpen());
}

}  // namespace
}  // namespace engine

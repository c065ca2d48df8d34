#pragma once
// Audio: the game's sound effects as one service for the main thread: the waves made at start,
// each under a name; the output device that plays them through the mixer (none when muted or
// when the machine has no sound); the volume from the preferences; and how often each sound
// was asked for, which scripted runs check.

#include <optional>
#include <string_view>

#include "engine/audio/mixer.h"
#include "engine/audio/synth.h"

namespace engine {

using SoundId = int;

struct AudioSettings {
    bool muted = false;  // open no device at all
    bool dummy = false;  // SDL's dummy driver: mixed in real time, heard nowhere (headless runs)
};

class Audio {
public:
    static constexpr std::string_view VOLUME_KEY = "SoundVolume";  // 0..100
    static constexpr int DEFAULT_VOLUME = 80;
    static constexpr int DEVICE_FRAMES = 1024;  // a device buffer: about 21 ms

    Audio() = delete;
    static void Open(AudioSettings settings);  // logs what it opened, or why nothing
    static void Close();                       // waits for the audio thread to leave the mixer
    static bool IsOpen();

    // Keeps a wave (mono at Mixer::RATE) under a name. A name already kept keeps its first
    // wave, which a voice may still be playing, and returns its id.
    static SoundId Add(std::string_view name, Wave wave);
    static std::optional<SoundId> Find(std::string_view name);
    static const Wave& WaveOf(SoundId sound);  // a kept id's wave
    // Counts the play and, with a device open, queues it; never waits for the audio thread.
    static void Play(SoundId sound, float gain = 1, float pitch = 1);
    static int PlayCount(std::string_view name);  // plays asked for in this process

    static void ApplyVolumePreference();   // once a frame: VOLUME_KEY to the mixer
    static float VolumeGain(int percent);  // 0..100 to the mixer's linear gain
    static Mixer& OutputMixer();           // the one the device plays
};

}  // namespace engine

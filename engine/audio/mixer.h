#pragma once
// Mixer: the fixed voices the audio thread mixes into each buffer. The game queues play commands
// without waiting; Fill, on the audio thread, starts them (taking the oldest voice when all are
// busy), sums every playing voice, scales the sum by the volume and limits it below full scale.
// Fill neither allocates nor locks.

#include <array>
#include <atomic>
#include <cstdint>

#include "engine/audio/spsc_queue.h"

namespace engine {

// One sound to start: a mono wave at Mixer::RATE that outlives the voice playing it.
struct PlayCommand {
    const float* samples = nullptr;
    int length = 0;
    int sound = -1;   // the caller's name for it, reported back by VoicesOf
    float gain = 1;   // linear, before the volume
    float pitch = 1;  // playback speed: 2 sounds an octave up and ends in half the time
};

class Mixer {
public:
    static constexpr int RATE = 48000;       // frames a second, of the waves and the output
    static constexpr int CHANNELS = 2;       // interleaved stereo out; every voice is centred
    static constexpr int VOICES = 16;        // sounds at once
    static constexpr int QUEUE = 64;         // play commands between two fills
    static constexpr float CEILING = 0.95f;  // no output sample's magnitude goes above this
    static constexpr float RELEASE = 0.08f;  // seconds for the limiter to let go by a factor e
    static constexpr float MIN_PITCH = 0.25f, MAX_PITCH = 4.0f;

    Mixer();

    // The game's side (one thread).
    bool Play(const PlayCommand& command);  // false when the queue is full: the sound is dropped
    void SetVolume(float volume);           // linear, 0 silences; reached over the next fill

    // The audio thread's side: frames × CHANNELS interleaved samples into out.
    void Fill(float* out, int frames);
    int ActiveVoices() const;       // voices playing after the last fill
    int VoicesOf(int sound) const;  // of them, those playing `sound`

private:
    struct Voice {
        const float* samples = nullptr;
        int length = 0;
        int sound = -1;
        float gain = 0;
        float step = 1;
        double position = 0;        // in the wave's frames
        std::uint64_t started = 0;  // the order voices were started in; the lowest is stolen
        bool active = false;
    };
    static constexpr int BLOCK = 256;  // frames summed at a time into the mono buffer

    void Start(const PlayCommand& command);
    static void MixVoice(Voice& voice, float* mono, int frames);

    SpscQueue<PlayCommand, QUEUE> queue;
    std::atomic<float> volume{1};
    // The audio thread's own state from here on.
    std::array<Voice, VOICES> voices{};
    std::array<float, BLOCK> mono{};
    std::uint64_t starts = 0;
    float appliedVolume = 1;  // where the last fill's ramp ended
    float envelope = 0;       // the limiter's peak follower
    float releasePerFrame;    // its decay each frame
};

}  // namespace engine

#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

Mixer::Mixer() : releasePerFrame(std::exp(-1.0f / (RELEASE * static_cast<float>(RATE)))) {}

bool Mixer::Play(const PlayCommand& command) { return queue.Push(command); }

void Mixer::SetVolume(float value) {
    volume.store(std::max(0.0f, value), std::memory_order_relaxed);
}

void Mixer::Start(const PlayCommand& command) {
    if (command.samples == nullptr || command.length <= 0) return;
    Voice* voice = &voices[0];
    for (Voice& candidate : voices) {
        if (!candidate.active) {
            voice = &candidate;
            break;
        }
        if (candidate.started < voice->started) voice = &candidate;
    }
    *voice = {.samples = command.samples,
              .length = command.length,
              .sound = command.sound,
              .gain = command.gain,
              .step = std::clamp(command.pitch, MIN_PITCH, MAX_PITCH),
              .position = 0,
              .started = ++starts,
              .active = true};
}

void Mixer::MixVoice(Voice& voice, float* out, int frames) {
    // Linear interpolation between the two frames around the position; past the last frame
    // the wave is silent, so a voice fades into its end rather than jumping.
    for (int i = 0; i < frames; ++i) {
        const int at = static_cast<int>(voice.position);
        if (at >= voice.length) break;
        const float here = voice.samples[at];
        const float next = at + 1 < voice.length ? voice.samples[at + 1] : 0.0f;
        const float t = static_cast<float>(voice.position - at);
        out[i] += voice.gain * (here + (next - here) * t);
        voice.position += voice.step;
    }
    if (voice.position >= voice.length) voice.active = false;
}

void Mixer::Fill(float* out, int frames) {
    PlayCommand command;
    while (queue.Pop(command)) Start(command);
    const float from = appliedVolume;
    const float to = volume.load(std::memory_order_relaxed);
    const float rampStep = frames > 0 ? (to - from) / static_cast<float>(frames) : 0.0f;
    for (int done = 0; done < frames;) {
        const int count = std::min(BLOCK, frames - done);
        std::fill_n(mono.begin(), count, 0.0f);
        for (Voice& voice : voices) {
            if (voice.active) MixVoice(voice, mono.data(), count);
        }
        for (int i = 0; i < count; ++i) {
            const int frame = done + i;
            // The ramp ends exactly on `to`, so a volume of 0 gives exact silence afterwards.
            const float gain =
                frame + 1 == frames ? to : from + rampStep * static_cast<float>(frame + 1);
            const float sample = mono[i] * gain;
            // The follower never falls below the sample it has just seen, so the scaled sample
            // stays within the ceiling however many voices add up.
            envelope = std::max(std::abs(sample), envelope * releasePerFrame);
            // The clamp only catches the rounding of a sample scaled onto the ceiling itself.
            const float limited = std::clamp(
                envelope > CEILING ? sample * (CEILING / envelope) : sample, -CEILING, CEILING);
            for (int c = 0; c < CHANNELS; ++c) out[frame * CHANNELS + c] = limited;
        }
        done += count;
    }
    appliedVolume = to;
}

int Mixer::ActiveVoices() const {
    return static_cast<int>(
        std::count_if(voices.begin(), voices.end(), [](const Voice& v) { return v.active; }));
}

int Mixer::VoicesOf(int sound) const {
    return static_cast<int>(std::count_if(voices.begin(), voices.end(), [sound](const Voice& v) {
        return v.active && v.sound == sound;
    }));
}

}  // namespace engine

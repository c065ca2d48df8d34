#include "engine/audio/audio.h"

#include <SDL.h>

#include <algorithm>
#include <deque>
#include <string>

#include "engine/core/log.h"
#include "engine/core/prefs.h"

namespace engine {

namespace {
struct Sound {
    std::string name;
    Wave wave;  // never changed once kept: the audio thread reads it
    int plays = 0;
};

struct State {
    Mixer mixer;
    std::deque<Sound> sounds;  // ids index it; a deque never moves what it holds
    SDL_AudioDeviceID device = 0;
};

State& S() {
    static State state;
    return state;
}

void FillFromDevice(void* mixer, Uint8* stream, int bytes) {
    const int frames = bytes / static_cast<int>(sizeof(float) * Mixer::CHANNELS);
    static_cast<Mixer*>(mixer)->Fill(reinterpret_cast<float*>(stream), frames);
}
}  // namespace

void Audio::Open(AudioSettings settings) {
    State& s = S();
    if (s.device != 0) return;
    if (settings.muted) {
        Log::Info("audio: muted (--mute)");
        return;
    }
    // A driver named in the environment still wins over the dummy one.
    if (settings.dummy) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("audio: no sound: ") + SDL_GetError());
        return;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = Mixer::RATE;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = Mixer::CHANNELS;
    wanted.samples = DEVICE_FRAMES;
    wanted.callback = FillFromDevice;
    wanted.userdata = &s.mixer;
    // No changes allowed: SDL converts to what the device takes, so the mixer's format holds.
    SDL_AudioSpec obtained{};
    s.device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (s.device == 0) {
        Log::Warning(std::string("audio: no sound device: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    SDL_PauseAudioDevice(s.device, 0);
    Log::Info(std::string("audio: playing through \"") + SDL_GetCurrentAudioDriver() + "\"");
}

void Audio::Close() {
    State& s = S();
    if (s.device == 0) return;
    SDL_CloseAudioDevice(s.device);
    s.device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Audio::IsOpen() { return S().device != 0; }

SoundId Audio::Add(std::string_view name, Wave wave) {
    if (const std::optional<SoundId> kept = Find(name)) return *kept;
    std::deque<Sound>& sounds = S().sounds;
    sounds.push_back({std::string(name), std::move(wave), 0});
    return static_cast<SoundId>(sounds.size() - 1);
}

std::optional<SoundId> Audio::Find(std::string_view name) {
    const std::deque<Sound>& sounds = S().sounds;
    const auto found = std::find_if(sounds.begin(), sounds.end(),
                                    [name](const Sound& sound) { return sound.name == name; });
    if (found == sounds.end()) return std::nullopt;
    return static_cast<SoundId>(found - sounds.begin());
}

const Wave& Audio::WaveOf(SoundId sound) {
    return S().sounds.at(static_cast<std::size_t>(sound)).wave;
}

void Audio::Play(SoundId sound, float gain, float pitch) {
    State& s = S();
    if (sound < 0 || sound >= static_cast<SoundId>(s.sounds.size())) return;
    Sound& played = s.sounds[static_cast<std::size_t>(sound)];
    ++played.plays;
    if (s.device == 0) return;
    // A full queue means the audio thread is far behind; dropping one effect is the right loss.
    s.mixer.Play({.samples = played.wave.data(),
                  .length = static_cast<int>(played.wave.size()),
                  .sound = sound,
                  .gain = gain,
                  .pitch = pitch});
}

int Audio::PlayCount(std::string_view name) {
    const std::optional<SoundId> sound = Find(name);
    return sound ? S().sounds[static_cast<std::size_t>(*sound)].plays : 0;
}

void Audio::ApplyVolumePreference() {
    S().mixer.SetVolume(VolumeGain(Prefs::Int(VOLUME_KEY, DEFAULT_VOLUME)));
}

float Audio::VolumeGain(int percent) {
    // Squared: equal steps of the slider sound roughly like equal steps of loudness.
    const float share = static_cast<float>(std::clamp(percent, 0, 100)) / 100.0f;
    return share * share;
}

Mixer& Audio::OutputMixer() { return S().mixer; }

}  // namespace engine

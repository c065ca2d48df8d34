#include "engine/gui/gui_sounds.h"

#include "engine/audio/audio.h"

namespace engine {

namespace {
// A bright tick: a high tone that dies within a few milliseconds over a breath of noise.
Wave ClickWave() {
    Wave wave = Synth::Tone(0.03f, 2200.0f, 1600.0f);
    Synth::Envelope(wave, 0.0005f, 0.005f);
    Wave breath = Synth::Noise(0.015f, 7);
    Synth::HighPass(breath, 3000.0f);
    Synth::Envelope(breath, 0.0005f, 0.003f);
    Synth::Add(wave, breath, 0.4f);
    Synth::Finish(wave, 0.5f);
    return wave;
}

SoundId ClickSound() {
    static const SoundId click = Audio::Add(GuiSounds::CLICK, ClickWave());
    return click;
}
}  // namespace

void GuiSounds::Load() { ClickSound(); }

void GuiSounds::Click() { Audio::Play(ClickSound()); }

}  // namespace engine

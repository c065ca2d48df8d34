/*
 * Keeps one frame clock for the whole process in a file-level struct that the static methods read
 * and write. BeginFrame turns the real delta into scaled time; BeginFixedStep then switches
 * Elapsed and Delta to the separate fixed-step clock until EndFixedSteps switches them back. The
 * two clocks advance independently of each other.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

struct FrameClock {
    // Both sums are doubles, so small deltas still register after a long run; Elapsed narrows to
    // float on reading.
    double elapsed = 0;
    double fixedElapsed = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    bool paused = false;
    int frameCount = 0;
    bool inFixedStep = false;
    Clock::time_point start = Clock::now();
};

FrameClock frameClock;

}  // namespace

float Time::Elapsed() {
    return static_cast<float>(frameClock.inFixedStep ? frameClock.fixedElapsed
                                                     : frameClock.elapsed);
}
float Time::Delta() { return frameClock.inFixedStep ? FIXED_DELTA : frameClock.delta; }
float Time::UnscaledDelta() { return frameClock.unscaledDelta; }
float Time::FixedDelta() { return FIXED_DELTA; }
float Time::Scale() { return frameClock.scale; }

void Time::SetScale(float scale) {
    if (!std::isfinite(scale) || scale < 0) {
        throw std::invalid_argument("time scale must be finite and >= 0, got " +
                                    std::to_string(scale));
    }
    frameClock.scale = scale;
}

bool Time::Paused() { return frameClock.paused; }
void Time::SetPaused(bool paused) { frameClock.paused = paused; }

double Time::RealTime() {
    return std::chrono::duration<double>(Clock::now() - frameClock.start).count();
}

int Time::FrameCount() { return frameClock.frameCount; }

// The fresh struct also takes a new start time, so RealTime begins again at zero.
void Time::Reset() { frameClock = FrameClock{}; }

void Time::BeginFrame(float realDelta) {
    frameClock.unscaledDelta = realDelta;
    // Clamped before scaling: a 0.5 s hitch at scale 0.5 advances by 1/3 * 0.5, about 0.167 s.
    frameClock.delta = frameClock.paused ? 0.0f : std::min(realDelta, MAX_DELTA) * frameClock.scale;
    frameClock.elapsed += frameClock.delta;
    ++frameClock.frameCount;
}

void Time::BeginFixedStep() {
    frameClock.inFixedStep = true;
    frameClock.fixedElapsed += FIXED_DELTA;
}

void Time::EndFixedSteps() { frameClock.inFixedStep = false; }

}  // namespace engine

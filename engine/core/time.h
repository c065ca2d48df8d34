#pragma once
// The frame clock every system reads: scaled and real time, the delta of the current step, the
// time scale, the pause and the frame count. The Runtime advances it; the game sets the scale
// and the pause.

namespace engine {

class Time {
public:
    static constexpr float FIXED_DELTA = 0.02f;      // scaled seconds per fixed step
    static constexpr float MAX_DELTA = 1.0f / 3.0f;  // a longer frame is clamped to this

    static float
    Elapsed();             // scaled seconds since the runtime began; the step's time in OnFixedStep
    static float Delta();  // scaled seconds of this frame; FIXED_DELTA inside OnFixedStep
    static float UnscaledDelta();       // the real seconds this frame was given, unclamped
    static float FixedDelta();          // FIXED_DELTA
    static float Scale();               // 1 is real time, 0.5 half speed
    static void SetScale(float scale);  // throws std::invalid_argument unless finite and >= 0
    // Paused, scaled time stands still whatever the scale: a frame's delta is 0 and no fixed
    // step runs; real time and the frame count go on, and the scale is kept for the resume.
    static bool Paused();
    static void SetPaused(bool paused);
    static double RealTime();  // real seconds since the runtime was created
    static int FrameCount();   // frames begun so far: 0 before the first, 1 during it

private:
    friend class Runtime;
    static void Reset();  // a new runtime: everything back to zero, scale 1, not paused
    static void BeginFrame(float realDelta);
    static void BeginFixedStep();  // advances the fixed-step clock by FIXED_DELTA
    static void EndFixedSteps();
};

}  // namespace engine

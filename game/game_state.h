#pragma once
// GameState: the pause state of the game, kept as the time scale (1 playing, 0.0001 paused) with
// the cursor shown while paused; Escape (the "Pause" button) toggles it and Tab frees the cursor
// without pausing.

#include "engine/core/component.h"

namespace voxisle {

class GameState : public engine::Component {
public:
    // Not 0: the scaled clock still creeps, so whatever divides by the frame's delta stays finite.
    static constexpr float PAUSED_TIME_SCALE = 0.0001f;

    // The cached instance; when there is none (or it is gone), the scene's GameState, cached.
    static GameState* instance();

    static bool IsPause();             // the time scale is at most PAUSED_TIME_SCALE
    static void SetPause(bool pause);  // the time scale, and the cursor shown while paused
    static bool IsPlaying() { return !IsPause(); }
    static void SetPlaying(bool playing) { SetPause(!playing); }

protected:
    void OnStart() override;  // playing
    void OnFrame() override;  // the cursor lock follows its visibility; then Tab, then Escape
    void OnGone() override;

private:
    static inline GameState* cached = nullptr;
};

}  // namespace voxisle

#pragma once
// GameState: the pause state of the game, kept as the clock's pause (Time::Paused), with
// the cursor shown while paused; Escape (the "Pause" button) toggles it and Tab frees the cursor
// without pausing.

#include "engine/core/component.h"

namespace voxisle {

class GameState : public engine::Component {
public:
    // The cached instance; when there is none (or it is gone), the scene's GameState, cached.
    static GameState* instance();

    static bool IsPause();             // the clock is paused
    static void SetPause(bool pause);  // the clock's pause, and the cursor shown while paused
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

#pragma once
// Autosave: keeps the game in play in its own slot, "Autosave.7z", never a numbered save, packed
// on the saves' thread as every save is: every "AutosaveMinutes" minutes (0 turns it off) and
// whenever the game is about to stop: quitting to the menu, the window closing, the game going
// to the background. Each replaces the last autosave in one step, once it is complete.

#include <string_view>

#include "engine/core/component.h"

namespace voxisle {

class Autosave : public engine::Component {
public:
    static constexpr const char* MINUTES_KEY = "AutosaveMinutes";
    static constexpr int DEFAULT_MINUTES = 5;

    // Whether `seconds` of play since the last autosave call for one at `minutes` (0 or less:
    // off).
    static bool Due(double seconds, int minutes);
    // Starts an autosave of the world in play, `why` going to the log; false when there is
    // none (no game scene, no map) or it cannot start (the log says why). Main thread.
    static bool SaveNow(std::string_view why);

protected:
    void OnFrame() override;  // the interval, in real seconds, paused or not

private:
    double seconds = 0;  // since the scene started or the last autosave
};

}  // namespace voxisle

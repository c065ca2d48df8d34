#pragma once
// PauseGUI: the pause screen: "Resume", the sun's brightness, the keys, "Save", "Menu" and
// "Test". Resuming switches back to the overlay.

#include <optional>
#include <string>

#include "game/screens/gui_screen.h"
#include "persistence/map_saver.h"

namespace voxisle {

class Map;

class PauseGUI : public GUIScreen {
public:
    static constexpr const char* helpText = "Esc - Pause/Resume\nE - Open the inventory";
    static constexpr float MIN_SUN = 1.0f / 15.0f;
    static constexpr double MESSAGE_SECONDS = 4.0;

    float sunColor = 1;     // the ambient light when the screen woke
    float sunLevel = 0.6f;  // the share of it the slider chose
    std::string message;    // the last save's outcome, shown for a while
    double messageUntil = 0;
    std::optional<SaveJob> saving;  // the save being packed, until its outcome is shown

    static float Ambient();  // the ambient light last applied (the renderer's, when there is one)
    static void SetAmbient(float value);

    void DrawMenu();
    void Save();  // starts a new save; its outcome shows when it is packed
    void DrawSunSlider();
    static int Test(Map& map);  // transparent cells beside an opaque one; logged as "Count "

protected:
    void OnWake() override;
    void OnFrame() override;  // also shows a finished save's outcome
    void OnGuiPass() override;
    void OnDestroy() override;  // gives the light back, so the next game captures it undimmed
};

}  // namespace voxisle

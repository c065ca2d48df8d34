#pragma once
// PauseGUI: the pause screen: "Resume" and "Settings", the sun's brightness, the controls of the
// device in use, "Save", "Menu" and "Test", in one column, or in two side by side on a landscape
// screen.
// Resuming switches back to the overlay.

#include <optional>
#include <string>
#include <string_view>

#include "engine/input/input.h"
#include "game/screens/gui_screen.h"
#include "persistence/map_saver.h"

namespace voxisle {

class Map;

class PauseGUI : public GUIScreen {
public:
    // The controls of the device in use, in the words on its keys, buttons and screen.
    static std::string_view HelpText(engine::InputDevice device);
    static constexpr float MIN_SUN = 1.0f / 15.0f;
    static constexpr double MESSAGE_SECONDS = 4.0;

    float sunColor = 1;     // the ambient light when the screen woke
    float sunLevel = 0.6f;  // the share of it the slider chose
    std::string message;    // the last save's outcome, shown for a while
    double messageUntil = 0;
    std::optional<SaveJob> saving;  // the save being packed, until its outcome is shown

    void SetSunLevel(float level);  // as the slider would, within its range
    static float Ambient();  // the ambient light last applied (the renderer's, when there is one)
    static void SetAmbient(float value);

    void DrawMenu();
    void Save();  // starts a new save; its outcome shows when it is packed
    void DrawSunSlider();
    void DrawHelp(float room);  // at its natural height, or as high as room and its text smaller
    // "Resume" and "Settings"; "Save", "Menu" and "Test".
    void DrawButtons(bool resume, bool others);
    static int Test(Map& map);  // transparent cells beside an opaque one; logged as "Count "

protected:
    void OnWake() override;
    void OnFrame() override;  // also shows a finished save's outcome
    void OnGuiPass() override;
    void OnGone() override;  // gives the light back, so the next game captures it undimmed
};

}  // namespace voxisle

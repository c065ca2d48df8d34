#pragma once
// SettingsGUI: the Settings screen, from the main menu and from the pause screen: a row per
// setting (a slider over its steps, a switch, or less and more buttons for the GUI scale, which
// would move the slider under the pointer), each applied and stored as soon as it changes,
// in a list that scrolls where the screen is short; "Back" (or Escape on the menu) returns to the
// screen it came from.

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/screens/gui_screen.h"
#include "game/settings.h"

namespace voxisle {

class SettingsGUI : public GUIScreen {
public:
    enum class Control { Slider, Switch, Stepper };
    struct Row {
        Settings::Field field;
        std::string label;
        Control control;
        std::vector<int> steps;  // the values a slider or a stepper moves between, rising
    };
    static const std::vector<Row>& Rows();
    // The value as the row shows it after its label: "7", "100%", "Off", "5 min", "Auto".
    static std::string ValueText(Settings::Field field, int value);
    // The step of `steps` nearest to `value`.
    static int NearestStep(const std::vector<int>& steps, int value);
    // The line under the rows that tells which archiver packs the saves ("--archiver" chooses
    // it): "Archiver: built-in", "Archiver: /usr/bin/7z", or in the browser, where no program
    // can be started, "External archiver: Not available in the browser".
    static std::string ArchiverText();

    engine::Vector2 scroll{0.0f};

protected:
    void OnFrame() override;  // Escape on the menu; in the game, the overlay once play resumes
    void OnGuiPass() override;

private:
    void Back();
};

}  // namespace voxisle

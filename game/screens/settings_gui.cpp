/*
 * Draws the settings rows from one static table and stores what the player's controls change. Each
 * GUI pass copies the current settings, sizes the list from the captions and the theme, then runs
 * through the table: DrawControl takes a row's value and returns the one its control now stands
 * at, and a difference goes to Settings::Change. Sliders and steppers work on positions in the
 * row's list of steps, not on the values, so unevenly spaced lists work too. Where the player goes
 * next depends on whether the same object carries a MainMenuGUI or a PauseGUI.
 */
#include "game/screens/settings_gui.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/prefs.h"
#include "engine/gui/gui.h"
#include "engine/gui/gui_scopes.h"
#include "engine/input/input.h"
#include "game/game_state.h"
#include "game/screens/game_gui.h"
#include "game/screens/main_menu_gui.h"
#include "game/screens/menu_layout.h"
#include "game/screens/pause_gui.h"
#include "game/view_distance.h"
#include "persistence/save_utils.h"

namespace voxisle {

namespace {
// Counts up from `from`; `to` is included when it falls on a step, so Steps(40, 100, 5) gives the
// thirteen values 40, 45 ... 100. `by` must be above zero for the loop to reach its end.
std::vector<int> Steps(int from, int to, int by) {
    std::vector<int> steps;
    for (int value = from; value <= to; value += by) steps.push_back(value);
    return steps;
}

// A switch says its value on itself.
std::string Label(const SettingsGUI::Row& row, int value) {
    if (row.control == SettingsGUI::Control::Switch) return row.label;
    return row.label + " " + SettingsGUI::ValueText(row.field, value);
}

// The row's value, moved by its control this pass.
int DrawControl(const SettingsGUI::Row& row, int value, engine::Sizing sizing) {
    using engine::Gui;
    const std::vector<int>& steps = row.steps;
    // NearestStep returns an element of this same list, so the search finds it and the index is
    // valid even for a value between two steps.
    const int index = static_cast<int>(
        std::find(steps.begin(), steps.end(), SettingsGUI::NearestStep(steps, value)) -
        steps.begin());
    const int last = static_cast<int>(steps.size()) - 1;
    switch (row.control) {
        case SettingsGUI::Control::Switch:
            return Gui::PushButton(value != 0 ? "On" : "Off", sizing) ? 1 - value : value;
        case SettingsGUI::Control::Stepper: {
            // Both buttons are drawn before their answers are combined, so neither drops out of
            // the pass. The answers count as 0 or 1: for a GUI scale of 100 the index is 3, and
            // "+" makes it 4, which is 125. At either end the clamp holds the index.
            const engine::Sizing natural = engine::Sizing::Natural();
            const bool less = Gui::PushButton("-", natural);
            const bool more = Gui::PushButton("+", natural);
            return steps[static_cast<std::size_t>(std::clamp(index + more - less, 0, last))];
        }
        case SettingsGUI::Control::Slider:
            break;
    }
    // A controller's push moves a slider a twentieth of the way, which is less than a step on
    // a short one and more on a long one: here each push is one step.
    const bool nudge = Gui::Event().kind == engine::GuiEventKind::Nudge;
    const float moved = Gui::Slider(static_cast<float>(index), 0, static_cast<float>(last), sizing);
    int next = static_cast<int>(std::lround(moved));
    // On the Autosave slider, with positions 0 to 7, a twentieth is 0.35 and would round back to
    // the old position; on Mouse look, with 0 to 39, it is 1.95 and would skip a step. So just the
    // direction of the push is used.
    if (nudge && moved != static_cast<float>(index)) {
        next = index + (moved > static_cast<float>(index) ? 1 : -1);
    }
    return steps[static_cast<std::size_t>(std::clamp(next, 0, last))];
}
}  // namespace

const std::vector<SettingsGUI::Row>& SettingsGUI::Rows() {
    // Built at the first call and then shared, in the order drawn. Switches need their two steps
    // as well: the caption measuring and the index lookup go through the list for them too.
    static const std::vector<Row> rows{
        {Settings::VIEW, "View distance", Control::Slider,
         Steps(ViewDistance::MIN, ViewDistance::MAX, 2)},
        {Settings::VERTICAL_FOV, "Field of view", Control::Slider, Steps(40, 100, 5)},
        {Settings::LOOK_SENSITIVITY, "Mouse look", Control::Slider, Steps(10, 400, 10)},
        {Settings::TOUCH_LOOK_SENSITIVITY, "Touch look", Control::Slider, Steps(10, 400, 10)},
        {Settings::INVERT_LOOK, "Invert look", Control::Switch, {0, 1}},
        {Settings::GUI_SCALE,
         "GUI scale",
         Control::Stepper,
         {0, 50, 75, 100, 125, 150, 200, 250, 300, 400}},
        {Settings::SOUND_VOLUME, "Volume", Control::Slider, Steps(0, 100, 5)},
        {Settings::AUTOSAVE_MINUTES, "Autosave", Control::Slider, {0, 1, 2, 5, 10, 15, 30, 60}},
        {Settings::SHOW_FPS, "Show FPS", Control::Switch, {0, 1}},
    };
    return rows;
}

std::string SettingsGUI::ValueText(Settings::Field field, int value) {
    switch (field) {
        case Settings::LOOK_SENSITIVITY:
        case Settings::TOUCH_LOOK_SENSITIVITY:
        case Settings::SOUND_VOLUME:
            return std::to_string(value) + "%";
        case Settings::GUI_SCALE:
            return value == 0 ? "Auto" : std::to_string(value) + "%";
        case Settings::AUTOSAVE_MINUTES:
            return value == 0 ? "Off" : std::to_string(value) + " min";
        case Settings::INVERT_LOOK:
        case Settings::SHOW_FPS:
            return value != 0 ? "On" : "Off";
        // View distance and field of view show the bare number, as would a new field without a
        // case of its own.
        default:
            return std::to_string(value);
    }
}

// On a tie the earlier step wins, since min_element keeps the first of equals: 25 between 0 and 50
// gives 0. `steps` must not be empty, because the result is read straight through the iterator.
int SettingsGUI::NearestStep(const std::vector<int>& steps, int value) {
    return *std::min_element(steps.begin(), steps.end(), [value](int a, int b) {
        return std::abs(a - value) < std::abs(b - value);
    });
}

void SettingsGUI::Back() {
    if (Object().Find<MainMenuGUI>() != nullptr) {
        SetScreen<MainMenuGUI>();
    } else {
        SetScreen<PauseGUI>();
    }
}

void SettingsGUI::OnFrame() {
    if (Object().Find<PauseGUI>() == nullptr) {
        // On the menu Escape goes back; in the game it resumes play, as from the pause screen.
        if (engine::Input::KeyWentDown(engine::KeyCode::Escape)) Back();
    } else if (!GameState::IsPause()) {
        SetScreen<GameGUI>();
    }
}

std::string SettingsGUI::ArchiverText() {
    if (!SaveUtils::ExternalArchiverAvailable()) {
        return std::string("External archiver: ") + SaveUtils::EXTERNAL_ARCHIVER_UNAVAILABLE;
    }
    const std::string program = engine::Prefs::GetString(SaveUtils::ARCHIVER_KEY);
    return "Archiver: " + (program.empty() ? std::string("built-in") : program);
}

void SettingsGUI::OnGuiPass() {
    using engine::Gui;
    MenuLayout layout;
    const engine::GuiTheme& theme = Gui::Theme();
    const engine::Rect area = MenuLayout::Area();
    // A copy for the whole pass: a row changed below keeps its old value in the caption until the
    // next pass.
    const Settings settings = Settings::Current();
    // Captions as wide as the widest a row can show, so the controls line up; where the width
    // holds not both, each caption stands above its control.
    float caption = 0;
    for (const Row& row : Rows()) {
        for (const int step : row.steps) {
            caption = std::max(caption, Gui::Measure(theme.caption, Label(row, step)).x);
        }
    }
    const float width = std::min(area.width, theme.button.minWidth * 4);
    const float inside = width - theme.scrollBar - 2 * theme.panel.padX;
    // Side by side needs the widest caption, a gap and one button's least width. With 300, 8 and
    // 160, rows are stacked once less than 468 is left inside the scroll bar and the padding.
    const bool stacked = caption + theme.spacing + theme.button.minWidth > inside;
    const float line = theme.slider.minHeight + 2 * theme.panel.padY;
    const float rowHeight = stacked ? line + theme.caption.minHeight + theme.spacing : line;
    // Height kept free for "Back", which stands below the list and so stays in view while the rows
    // scroll.
    const float room = area.height - theme.button.minHeight - theme.spacing;
    // The rows and the archiver's line.
    const float all = static_cast<float>(Rows().size() + 1) * (rowHeight + theme.spacing);
    {
        engine::ScrollView list(
            scroll, engine::Sizing::Fixed(width, std::max(std::min(room, all), rowHeight)));
        for (const Row& row : Rows()) {
            const int value = settings[row.field];
            int chosen = value;
            if (stacked) {
                engine::VerticalLayout box(theme.panel, engine::Sizing::Stretch(true, false));
                Gui::Caption(Label(row, value), engine::Sizing::Natural());
                // Without this inner row the stepper's "-" and "+" would stand one above the other
                // in the vertical box.
                engine::HorizontalLayout controls(0, 0, engine::Sizing::Stretch(true, false));
                chosen = DrawControl(row, value, engine::Sizing::Stretch(true, false));
            } else {
                engine::HorizontalLayout box(theme.panel, engine::Sizing::Stretch(true, false));
                Gui::Caption(Label(row, value), engine::Sizing::Wide(caption));
                chosen = DrawControl(row, value, engine::Sizing::Stretch(true, false));
            }
            if (chosen != value) Settings::Change(row.field, chosen);
        }
        // Still inside the scrolled list, which is why the height above counts one row more than
        // the table has.
        engine::HorizontalLayout box(theme.panel, engine::Sizing::Stretch(true, false));
        Gui::Caption(ArchiverText(), engine::Sizing::Natural());
    }
    if (Gui::PushButton("Back", engine::Sizing::Wide(width))) Back();
}

}  // namespace voxisle

#pragma once
// Settings: what the player sets on the Settings screen, one whole number per field, each kept
// as a preference under its key; the run's settings are the stored ones with what this run's
// command line asked for alone (the view distance, the GUI scale) laid over them until the
// player changes that field.

#include <array>
#include <optional>
#include <string_view>

namespace voxisle {

class Settings {
public:
    enum Field {
        VIEW,                    // the view distance, odd columns (ViewDistance)
        LOOK_SENSITIVITY,        // mouse and controller look, percent
        TOUCH_LOOK_SENSITIVITY,  // a finger's look, percent
        INVERT_LOOK,             // 1: pushing up looks down
        VERTICAL_FOV,            // vertical, degrees
        GUI_SCALE,               // GUI pixels per unit in percent; 0 follows the screen
        SOUND_VOLUME,            // percent
        AUTOSAVE_MINUTES,        // 0 is off
        SHOW_FPS,                // 1: the overlay shows the frame rate
        FIELD_COUNT
    };
    struct Range {
        std::string_view key;  // of the preference
        int min, max;
        int fallback;  // when nothing valid is stored
    };
    static const Range& RangeOf(Field field);
    // Within the range; the view distance also odd, the GUI scale 0 or at least MIN_GUI_SCALE.
    static bool IsValid(Field field, int value);
    static constexpr int MIN_GUI_SCALE = 50;

    int operator[](Field field) const { return values[field]; }
    int& operator[](Field field) { return values[field]; }
    friend bool operator==(const Settings&, const Settings&) = default;

    // Each field as stored, or its fallback when none is stored or the stored one is not valid.
    static Settings Stored();
    // The run's settings: the stored ones under this run's overrides.
    static Settings Current();
    static int Current(Field field);  // one of them
    // Counts the changes made through Change and StartRun, so that what follows the settings
    // need not read them all every frame.
    static int Serial();
    // What this run's command line set for itself alone, and the view distance used when none
    // is stored (the graphics API's).
    static void StartRun(std::optional<int> view, std::optional<int> guiScale, int viewFallback);
    // Stores a valid value as the field's preference and drops the run's override of it; an
    // invalid one is ignored.
    static void Change(Field field, int value);

private:
    std::array<int, FIELD_COUNT> values{};
};

}  // namespace voxisle

/*
 * Resolves each setting in layers: this run's override if there is one, else a valid stored
 * preference, else a fallback. The layers live in variables shared by the whole process, so
 * StartRun and Change affect every later read, while a Settings object is only a snapshot. Both
 * also move the serial, which tells holders of a snapshot to take a new one.
 */
#include "game/settings.h"

#include "engine/core/prefs.h"
#include "game/view_distance.h"

namespace voxisle {

namespace {
// The keys are shared with the parts that read their preference themselves (the sound's
// volume, the autosave's interval): keep them as they are.
constexpr std::array<Settings::Range, Settings::FIELD_COUNT> RANGES{{
    {ViewDistance::PREF_KEY, ViewDistance::MIN, ViewDistance::MAX, ViewDistance::DESKTOP_DEFAULT},
    {"LookSensitivity", 10, 400, 100},
    {"TouchLookSensitivity", 10, 400, 100},
    {"InvertLook", 0, 1, 0},
    {"VerticalFov", 40, 100, 60},
    {"GuiScale", 0, 800, 0},
    {"SoundVolume", 0, 100, 80},
    {"AutosaveMinutes", 0, 60, 5},
    {"ShowFps", 0, 1, 1},
}};

// StartRun fills only VIEW and GUI_SCALE. Current returns an override without a range check, so
// StartRun's caller must pass valid values.
std::array<std::optional<int>, Settings::FIELD_COUNT> overrides;
int viewFallback = ViewDistance::DESKTOP_DEFAULT;
int serial = 0;
}  // namespace

// The enum's value is the index, so the rows of RANGES must stay in the order of Field.
const Settings::Range& Settings::RangeOf(Field field) { return RANGES[field]; }

bool Settings::IsValid(Field field, int value) {
    switch (field) {
        case VIEW:
            return ViewDistance::IsValid(value);
        // The row's minimum is 0, yet 1 to 49 are refused: 0 is a mode of its own, not a small
        // scale.
        case GUI_SCALE:
            return value == 0 || (value >= MIN_GUI_SCALE && value <= RANGES[field].max);
        default:
            return value >= RANGES[field].min && value <= RANGES[field].max;
    }
}

namespace {
int StoredValue(Settings::Field field) {
    const Settings::Range& range = Settings::RangeOf(field);
    const int fallback = field == Settings::VIEW ? viewFallback : range.fallback;
    const int stored = engine::Prefs::Int(range.key, fallback);
    // An invalid stored value is replaced, not clamped: a stored VerticalFov of 120 reads as 60,
    // not 100.
    return engine::Prefs::Has(range.key) && Settings::IsValid(field, stored) ? stored : fallback;
}
}  // namespace

Settings Settings::Stored() {
    Settings settings;
    for (int i = 0; i < FIELD_COUNT; ++i) settings.values[i] = StoredValue(static_cast<Field>(i));
    return settings;
}

int Settings::Current(Field field) {
    return overrides[field] ? *overrides[field] : StoredValue(field);
}

Settings Settings::Current() {
    Settings settings;
    for (int i = 0; i < FIELD_COUNT; ++i) settings.values[i] = Current(static_cast<Field>(i));
    return settings;
}

int Settings::Serial() { return serial; }

void Settings::StartRun(std::optional<int> view, std::optional<int> guiScale, int fallback) {
    overrides = {};
    overrides[VIEW] = view;
    overrides[GUI_SCALE] = guiScale;
    viewFallback = fallback;
    ++serial;
}

void Settings::Change(Field field, int value) {
    if (!IsValid(field, value)) return;
    // Without this the override would go on hiding the value stored next.
    overrides[field].reset();
    engine::Prefs::StoreInt(RANGES[field].key, value);
    ++serial;
}

}  // namespace voxisle

// The player's settings: each applied at once and kept as its preference, bad values refused,
// the run's command line laid over the stored ones until the player changes them, and what they
// reach: the look's speed and direction, the field of view and the view distance.
#include "game/settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/app_paths.h"
#include "engine/core/prefs.h"
#include "engine/render/camera.h"
#include "game/screens/settings_gui.h"
#include "game/view_atmosphere.h"
#include "game/view_distance.h"
#include "persistence/save_utils.h"
#include "player/mouse_look.h"
#include "player/player_rig.h"

namespace voxisle {
namespace {

// A data folder of its own, so that what a test stores reaches no other test.
class SettingsTest : public ::testing::Test {
protected:
    // The process id keeps test programs running side by side out of each other's folder. Tests
    // within one process share the path, which is why it is emptied around each of them.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("voxisle-settings-" + std::to_string(getpid()));
    void SetUp() override {
        std::filesystem::remove_all(folder);
        // The folder is set before the reload, so that the preferences are read from the empty
        // folder and each test starts with nothing stored.
        engine::AppPaths::SetDataFolder(folder);
        engine::Prefs::Reload();
        // The two empty values stand for no view distance and no GUI scale given for the run; the
        // third is the view distance used when none is stored.
        Settings::StartRun(std::nullopt, std::nullopt, ViewDistance::DESKTOP_DEFAULT);
    }
    void TearDown() override {
        // The run's values are static and would outlast the fixture, so they are cleared here. The
        // preferences then leave the folder before it is deleted.
        Settings::StartRun(std::nullopt, std::nullopt, ViewDistance::DESKTOP_DEFAULT);
        engine::AppPaths::SetDataFolder({});
        engine::Prefs::Reload();
        std::filesystem::remove_all(folder);
    }
};

TEST_F(SettingsTest, WithNothingStoredEachHasItsDefault) {
    const Settings settings = Settings::Current();
    EXPECT_EQ(settings[Settings::VIEW], ViewDistance::DESKTOP_DEFAULT);
    EXPECT_EQ(settings[Settings::LOOK_SENSITIVITY], 100);
    EXPECT_EQ(settings[Settings::INVERT_LOOK], 0);
    EXPECT_EQ(settings[Settings::VERTICAL_FOV], 60);  // what the camera always had
    EXPECT_EQ(settings[Settings::GUI_SCALE], 0);      // the screen's own
    EXPECT_EQ(settings[Settings::SOUND_VOLUME], 80);
    EXPECT_EQ(settings[Settings::AUTOSAVE_MINUTES], 5);
    EXPECT_EQ(settings[Settings::SHOW_FPS], 1);
}

TEST_F(SettingsTest, AChangeAppliesAtOnceAndIsKeptUnderItsKey) {
    struct Case {
        Settings::Field field;
        const char* key;
        int value;
    };
    // Where the defaults are checked above, the values here differ from them, so a change that did
    // nothing would fail. Zero is a real value for the sound volume and the autosave minutes, not
    // a sign of nothing stored.
    const Case cases[] = {{Settings::VIEW, "View", 15},
                          {Settings::LOOK_SENSITIVITY, "LookSensitivity", 250},
                          {Settings::TOUCH_LOOK_SENSITIVITY, "TouchLookSensitivity", 40},
                          {Settings::INVERT_LOOK, "InvertLook", 1},
                          {Settings::VERTICAL_FOV, "VerticalFov", 85},
                          {Settings::GUI_SCALE, "GuiScale", 150},
                          {Settings::SOUND_VOLUME, "SoundVolume", 0},
                          {Settings::AUTOSAVE_MINUTES, "AutosaveMinutes", 0},
                          {Settings::SHOW_FPS, "ShowFps", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Settings::Change(c.field, c.value);
        EXPECT_EQ(Settings::Current()[c.field], c.value);
        engine::Prefs::Reload();  // as the next run reads it
        // None of the cases uses -1, so a key that was never written cannot pass for a stored 0.
        EXPECT_EQ(engine::Prefs::Int(c.key, -1), c.value);
        EXPECT_EQ(Settings::Current()[c.field], c.value);
    }
}

TEST_F(SettingsTest, ABadValueIsRefusedAndABadStoredOneFallsBack) {
    struct Case {
        Settings::Field field;
        int bad;
    };
    // View distances are odd, from 3 to 65, so 8 fails as even and 67 as too large. The GUI scale
    // is tried on both sides of its range, though its default of 0 is accepted.
    const Case cases[] = {
        {Settings::VIEW, 8},        {Settings::VIEW, 67},          {Settings::LOOK_SENSITIVITY, 5},
        {Settings::INVERT_LOOK, 2}, {Settings::VERTICAL_FOV, 30},  {Settings::GUI_SCALE, 20},
        {Settings::GUI_SCALE, 900}, {Settings::SOUND_VOLUME, 101}, {Settings::AUTOSAVE_MINUTES, -1},
        {Settings::SHOW_FPS, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Settings::RangeOf(c.field).key) + " " + std::to_string(c.bad));
        // Nothing is stored at this point, so this is the default. For the sound volume it is 80:
        // changing to 101 leaves 80, and a stored 101 also reads as 80.
        const int before = Settings::Current()[c.field];
        Settings::Change(c.field, c.bad);
        EXPECT_EQ(Settings::Current()[c.field], before);
        // Writing the preference directly goes round the check in Change, so here it is the
        // reading side that must turn the value down.
        engine::Prefs::StoreInt(Settings::RangeOf(c.field).key, c.bad);  // by hand, say
        EXPECT_EQ(Settings::Current()[c.field], before);
        // The view distance and the GUI scale each come up twice; without the deletion their
        // second pass would start with a bad value still stored.
        engine::Prefs::DeleteKey(Settings::RangeOf(c.field).key);
    }
}

TEST_F(SettingsTest, TheRunsOwnViewAndScaleLieOverTheStoredOnesUntilChanged) {
    engine::Prefs::StoreInt("View", 9);
    engine::Prefs::StoreInt("GuiScale", 200);
    // 5 and 300 differ from the stored 9 and 200, so each expectation shows which source won.
    Settings::StartRun(5, 300, ViewDistance::DESKTOP_DEFAULT);
    EXPECT_EQ(Settings::Current()[Settings::VIEW], 5);
    EXPECT_EQ(Settings::Current()[Settings::GUI_SCALE], 300);
    EXPECT_EQ(Settings::Stored()[Settings::VIEW], 9);  // the run stored nothing
    // A change ends the run's hold on that one field only: the view becomes 11 and is stored,
    // while the scale stays at 300.
    Settings::Change(Settings::VIEW, 11);
    EXPECT_EQ(Settings::Current()[Settings::VIEW], 11);
    EXPECT_EQ(engine::Prefs::Int("View"), 11);
    EXPECT_EQ(Settings::Current()[Settings::GUI_SCALE], 300);  // still the run's
    // With nothing stored, the graphics API's view distance.
    engine::Prefs::DeleteKey("View");
    // Starting a run without a scale drops the 300, and the stored 200 shows again.
    Settings::StartRun(std::nullopt, std::nullopt, ViewDistance::GLES_DEFAULT);
    EXPECT_EQ(Settings::Current()[Settings::VIEW], ViewDistance::GLES_DEFAULT);
    EXPECT_EQ(Settings::Current()[Settings::GUI_SCALE], 200);
}

TEST_F(SettingsTest, TheLookTheVerticalFovAndTheViewDistanceFollowAChangeInTheGame) {
    test::PlayerRig rig({32.5f, 10.0f, 32.5f});
    engine::Camera* camera = engine::Camera::Current();
    ASSERT_NE(camera, nullptr);
    auto* eye = camera->Object().Find<MouseLook>();
    auto* atmosphere = camera->Object().Find<ViewAtmosphere>();
    const int sceneView = atmosphere->viewColumns;
    EXPECT_EQ(camera->verticalFov, 60.0f);

    // Up by one unit: 5 degrees at 100 %.
    const float start = eye->angles.x;
    // Looking up lowers the pitch, hence the minus sign in the expectation.
    eye->Look({0, 1}, 1);
    EXPECT_NEAR(eye->angles.x, start - 5.0f, 1e-3f);

    Settings::Change(Settings::LOOK_SENSITIVITY, 200);
    Settings::Change(Settings::INVERT_LOOK, 1);
    Settings::Change(Settings::VERTICAL_FOV, 80);
    // The camera's field of view and the atmosphere are checked only after a frame has run, which
    // gives them the chance to pick up the changes.
    rig.Frame();
    EXPECT_EQ(atmosphere->viewColumns, sceneView);  // the scene's until the player changes it
    eye->Look({0, 1}, 1);                           // now down, twice as far
    // At 200 % one unit turns 10 degrees, and inversion makes it positive, so the pitch goes from
    // start - 5 to start + 5.
    EXPECT_NEAR(eye->angles.x, start - 5.0f + 10.0f, 1e-3f);
    EXPECT_EQ(camera->verticalFov, 80.0f);
    // The player's body has a MouseLook of its own, apart from the camera's, and both must follow
    // the setting: 5 degrees x 200 % = 10.
    const MouseLook* body = rig.player->Find<MouseLook>();
    EXPECT_EQ(body->response.degreesPerUnit, 10.0f);

    Settings::Change(Settings::VIEW, 11);
    rig.Frame();
    EXPECT_EQ(atmosphere->viewColumns, 11);
}

TEST_F(SettingsTest, TheArchiverLineTellsWhichProgramPacksTheSaves) {
    // This relies on the emptied folder: with no archiver stored, the text names the built-in one.
    EXPECT_EQ(SettingsGUI::ArchiverText(), "Archiver: built-in");
    engine::Prefs::SetString(SaveUtils::ARCHIVER_KEY, "/usr/bin/7z");
    EXPECT_EQ(SettingsGUI::ArchiverText(), "Archiver: /usr/bin/7z");
}

TEST(LookResponseTest, EachDeviceTurnsByItsOwnSensitivity) {
    // The first percentage serves mouse and controller, the second touch: 5 degrees x 200 % = 10,
    // and 5 x 50 % = 2.5.
    const LookResponse response = LookResponse::FromPercent(200, 50, false);
    struct Case {
        engine::InputDevice device;
        float degrees;
    };
    const Case cases[] = {{engine::InputDevice::KeysAndMouse, 10.0f},
                          {engine::InputDevice::Controller, 10.0f},
                          {engine::InputDevice::Touch, 2.5f}};
    for (const Case& c : cases) {
        // Opposite signs on the two axes show that, without inversion, both keep their direction.
        const engine::Vector2 turn = response.Turn({1, -1}, c.device);
        EXPECT_FLOAT_EQ(turn.x, c.degrees);
        EXPECT_FLOAT_EQ(turn.y, -c.degrees);
    }
    // Inversion flips the vertical axis alone, so (1, 1) becomes (5, -5) at 100 %.
    const LookResponse inverted = LookResponse::FromPercent(100, 100, true);
    EXPECT_EQ(inverted.Turn({1, 1}, engine::InputDevice::Touch), engine::Vector2(5, -5));
}

}  // namespace
}  // namespace voxisle

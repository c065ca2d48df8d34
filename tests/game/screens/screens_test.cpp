/*
 * Checks the menu, pause, settings, load and inventory screens by running whole frames with
 * scripted input and looking at what they change or draw. A test attaches the screens to scene
 * objects and steps frames, then reads their enabled flags, the pause state, the active scene or
 * the GUI's recorded rectangles and vertices. The screens on one object hand over to each other
 * with SetScreen. Keyboard focus moves by position, so many scripts depend on the order in which a
 * screen draws its controls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/prefs.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "game/ads/my_ads.h"
#include "game/game_state.h"
#include "game/screens/b_pause.h"
#include "game/screens/game_gui.h"
#include "game/screens/inventory_gui.h"
#include "game/screens/load_map_gui.h"
#include "game/screens/main_menu.h"
#include "game/screens/main_menu_animataion.h"
#include "game/screens/main_menu_gui.h"
#include "game/screens/menu_layout.h"
#include "game/screens/pause_gui.h"
#include "game/screens/settings_gui.h"
#include "game/settings.h"

namespace voxisle {
namespace {

// Scenes, input and GUI keep global state, so it is reset before a test. The runtime belongs to
// the fixture and is new for each test.
class ScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Scenes::ClearRegistry();
        // The only scene registered here, and therefore the one with index 0.
        engine::Scenes::Register("Main Menu", [] {});
        engine::Input::Reset();
        engine::Gui::Reset();
        // Landscape, as the layouts here expect, whatever size a test before left.
        engine::Gui::SetScreenSize({1280, 720});
        // Connects the GUI to the runtime, so that RunFrame also handles its events and draws the
        // screens.
        runtime.SetGuiPassDriver(engine::Gui::RunPasses);
    }
    void TearDown() override {
        engine::Scenes::ClearRegistry();
        engine::Input::Reset();
    }
    // Runs one frame of a sixtieth of a second. The script goes in first, then BeginFrame and
    // RunFrame, so the screens see its input in this very frame. The script is stepped once, so
    // several lines joined by newlines all act within one frame.
    void Frame(const char* script = nullptr) {
        if (script != nullptr) engine::InputScript::Parse(script, "test").Step();
        engine::Input::BeginFrame(1.0f / 60);
        runtime.RunFrame(1.0f / 60);
    }

    engine::Runtime runtime;
};

TEST_F(ScreensTest, SetScreenEnablesExactlyTheChosenScreen) {
    engine::SceneObject* game = engine::SceneObject::Create("Game");
    auto* overlay = game->Attach<GameGUI>();
    auto* pause = game->Attach<PauseGUI>();
    overlay->SetScreen<PauseGUI>();
    EXPECT_FALSE(overlay->IsEnabled());
    EXPECT_TRUE(pause->IsEnabled());
}

TEST_F(ScreensTest, PausingSwitchesToThePauseScreenAndResumingBack) {
    engine::SceneObject* game = engine::SceneObject::Create("Game");
    game->Attach<GameState>();
    auto* overlay = game->Attach<GameGUI>();
    auto* pause = game->Attach<PauseGUI>();
    // A newly attached screen is enabled; without this both screens would be up from the start.
    pause->SetEnabled(false);
    Frame();
    Frame("press escape");
    // One more frame after the key press, so that the screens can follow the changed pause state
    // whatever order the components update in.
    Frame();
    EXPECT_TRUE(GameState::IsPause());
    EXPECT_TRUE(pause->IsEnabled());
    EXPECT_FALSE(overlay->IsEnabled());
    GameState::SetPause(false);
    Frame();
    EXPECT_TRUE(overlay->IsEnabled());
}

TEST_F(ScreensTest, TheInventoryOpensWithEOnlyWhilePlayingAndPausingClosesIt) {
    engine::SceneObject::Create("Game")->Attach<GameState>();
    // The inventory sits on an object of its own and learns of the pause from the shared state,
    // not from a neighbour.
    auto* inventory = engine::SceneObject::Create("Inventory")->Attach<InventoryGUI>();
    Frame();
    Frame("press e");
    EXPECT_TRUE(inventory->show);
    GameState::SetPause(true);
    Frame();
    EXPECT_FALSE(inventory->show) << "pausing closes it";
    Frame("press e");
    EXPECT_FALSE(inventory->show) << "E while paused does nothing";
}

// The screen takes the ambient light as its full sun when attached, so the light has to be set
// first. What it then applies is that captured value times the slider's level: 0.9 * 0.6 = 0.54 at
// the start. A level of 0 is raised to 1/15, which leaves 0.06, so the world never goes fully
// dark.
TEST_F(ScreensTest, TheSunSliderStopsAtOneFifteenthOfTheCapturedLight) {
    PauseGUI::SetAmbient(0.9f);
    auto* pause = engine::SceneObject::Create("Game")->Attach<PauseGUI>();
    EXPECT_FLOAT_EQ(pause->sunColor, 0.9f);
    EXPECT_FLOAT_EQ(PauseGUI::Ambient(), 0.9f * 0.6f);
    pause->sunLevel = 0;
    engine::Gui::RunPaint([&] { pause->DrawSunSlider(); });
    EXPECT_FLOAT_EQ(pause->sunLevel, 1.0f / 15);
    EXPECT_FLOAT_EQ(PauseGUI::Ambient(), 0.9f / 15);
    // The ambient light is shared, so it goes back to full for the tests that follow.
    PauseGUI::SetAmbient(1);
}

// A screen dims the shared light to 0.6 of what it captured. If destroying it did not put the
// captured value back, the second game would start from 0.6 and the third from 0.36.
TEST_F(ScreensTest, EachGameCapturesTheSameLightNotTheLastGamesDimmedOne) {
    PauseGUI::SetAmbient(1);
    for (int game = 0; game < 3; ++game) {
        engine::SceneObject* obj = engine::SceneObject::Create("Game");
        auto* pause = obj->Attach<PauseGUI>();
        EXPECT_FLOAT_EQ(pause->sunColor, 1.0f) << "game " << game;
        engine::DestroyNow(obj);
    }
    EXPECT_FLOAT_EQ(PauseGUI::Ambient(), 1.0f);
}

TEST_F(ScreensTest, ThePauseScreensMenuButtonUnpausesAndOpensSceneZero) {
    engine::SceneObject* game = engine::SceneObject::Create("Game");
    game->Attach<GameState>();
    // Attached but off, so that the pause screen alone is up, as in a paused game.
    game->Attach<GameGUI>()->SetEnabled(false);
    game->Attach<PauseGUI>();
    Frame();
    GameState::SetPause(true);
    Frame();
    // On a landscape screen the buttons come first: Resume and Settings, Save, then Menu, the
    // fourth control.
    Frame("focus down\nfocus down\nfocus down\nfocus down\nfocus press");
    EXPECT_FALSE(GameState::IsPause());
    EXPECT_EQ(engine::Time::Scale(), 1.0f);
    EXPECT_EQ(engine::Scenes::ActiveIndex(), 0);
}

// The Settings screen from the pause screen with the controller alone: a switch, a slider and
// the GUI scale's buttons change their settings at once, and "Back" returns to the pause screen.
TEST_F(ScreensTest, TheSettingsScreenChangesSettingsAndGoesBackToThePause) {
    engine::SceneObject* game = engine::SceneObject::Create("Game");
    game->Attach<GameState>();
    game->Attach<GameGUI>()->SetEnabled(false);
    auto* pause = game->Attach<PauseGUI>();
    auto* settings = game->Attach<SettingsGUI>();
    settings->SetEnabled(false);
    Frame();
    GameState::SetPause(true);
    Frame();
    Frame("focus down\nfocus down\nfocus press");  // Settings, beside Resume
    ASSERT_TRUE(settings->IsEnabled());
    EXPECT_FALSE(pause->IsEnabled());
    // A copy, so that later changes do not reach it and can be measured against it.
    const Settings before = Settings::Current();
    // The focus keeps its slot, the field of view's slider: on to the view distance's and right.
    Frame("focus up\nfocus right");
    EXPECT_EQ(Settings::Current()[Settings::VIEW], before[Settings::VIEW] + 2);
    Frame("focus down\nfocus down\nfocus down\nfocus down\nfocus press");  // Invert look
    // A switch is stored as 0 or 1, so 1 minus the old value is its opposite.
    EXPECT_EQ(Settings::Current()[Settings::INVERT_LOOK], 1 - before[Settings::INVERT_LOOK]);
    Frame("focus down\nfocus down\nfocus press");  // the GUI scale's "+"
    EXPECT_EQ(Settings::Current()[Settings::GUI_SCALE], 50);
    EXPECT_TRUE(GameState::IsPause());
    // Changes are stored in the preferences at once; the keys are deleted so that they do not
    // reach later tests or runs.
    for (int i = 0; i < Settings::FIELD_COUNT; ++i) {
        engine::Prefs::DeleteKey(Settings::RangeOf(static_cast<Settings::Field>(i)).key);
    }
    Frame("focus down\nfocus down\nfocus down\nfocus down\nfocus press");  // Back
    EXPECT_TRUE(pause->IsEnabled());
    EXPECT_FALSE(settings->IsEnabled());
}

TEST_F(ScreensTest, TheSettingsScreenReturnsToTheMenuItCameFromByBackOrEscape) {
    engine::SceneObject* menu = engine::SceneObject::Create("Menu");
    auto* main = menu->Attach<MainMenuGUI>();
    auto* settings = menu->Attach<SettingsGUI>();
    settings->SetEnabled(false);
    Frame();
    // Opened from the main menu's own screen, since the settings have to return to the screen that
    // opened them and not to a fixed one.
    main->SetScreen<SettingsGUI>();
    Frame();
    EXPECT_TRUE(settings->IsEnabled());
    // Back, the last control.
    std::string last;
    // The count follows Rows(), so a setting added to the screen lengthens the walk to Back with
    // it.
    for (std::size_t i = 0; i < SettingsGUI::Rows().size() + 2; ++i) last += "focus down\n";
    Frame((last + "focus press").c_str());
    EXPECT_TRUE(main->IsEnabled());
    EXPECT_FALSE(settings->IsEnabled());
    // Opened a second time, because Escape has to lead back in the same way as the button.
    main->SetScreen<SettingsGUI>();
    Frame("press escape");
    EXPECT_TRUE(main->IsEnabled());
}

TEST_F(ScreensTest, LeavingForTheMenuUnpauses) {
    auto* handler = engine::SceneObject::Create("Game")->Attach<bPause>();
    GameState::SetPause(true);
    // Despite its name this call ends the pause and opens the main menu. Both are checked without
    // a frame in between, so they have to take effect at once.
    handler->Pause();
    EXPECT_FALSE(GameState::IsPause());
    EXPECT_EQ(engine::Scenes::ActiveName(), "Main Menu");
}

TEST_F(ScreensTest, SaveCaptionsCountFromOne) {
    EXPECT_EQ(LoadMapGUI::Caption(0), "Map 1");
    EXPECT_EQ(LoadMapGUI::Caption(2), "Map 3");
}

// The rate is one divided by the frame time: 0.25 s gives 4. Zero or negative time gives a dash
// instead of a division.
TEST_F(ScreensTest, TheFrameRateSurvivesAFrameOfNoTime) {
    EXPECT_EQ(GameGUI::FpsText(0.25f), "FPS 4");
    EXPECT_EQ(GameGUI::FpsText(0), "FPS -");
    EXPECT_EQ(GameGUI::FpsText(-1), "FPS -");
}

TEST_F(ScreensTest, OnlyOneAdvertStarterRunsAcrossMenuVisits) {
    auto* first = engine::SceneObject::Create("Adverts")->Attach<myAds>();
    Frame();
    // A second visit to the menu brings another starter. The first has to stay the running one,
    // and the frames below give the newcomer time to withdraw.
    engine::SceneObject::Create("Adverts")->Attach<myAds>();
    Frame();
    Frame();
    EXPECT_EQ(myAds::Running(), first);
    EXPECT_EQ(engine::SceneObject::FindFirst<myAds>(), first);
}

TEST_F(ScreensTest, AShakeRunsOnePassPerFrameAndEndsWhereItBegan) {
    engine::SceneObject* title = engine::SceneObject::Create("Title");
    // Away from the origin, so that a shake ending at zero instead of at its starting place would
    // be noticed.
    title->GetTransform().SetLocalPosition({1, 2, 3});
    auto* shake = title->Attach<MainMenuAnimataion>();
    shake->shakeRot = true;
    Frame();
    shake->DoShake();
    EXPECT_TRUE(shake->isShakeRunning);
    // The title moves within DoShake itself, before another frame has run.
    EXPECT_NE(title->GetTransform().LocalPosition(), engine::Vector3(1, 2, 3));
    // At most 40 frames, about two thirds of a second, so a shake that never ends fails the test
    // and does not hang it.
    for (int i = 0; i < 40 && shake->isShakeRunning; ++i) Frame();
    EXPECT_FALSE(shake->isShakeRunning);
    EXPECT_EQ(title->GetTransform().LocalPosition(), engine::Vector3(1, 2, 3));
    const engine::Quaternion q = title->GetTransform().LocalRotation();
    // The squares of a rotation's four parts must add up to 1. Without normalising, small random
    // changes would let the length drift.
    EXPECT_NEAR(q.w * q.w + q.x * q.x + q.y * q.y + q.z * q.z, 1.0f, 1e-5);
}

// The title stands over the menu's rows; the load screen's list runs where it stood.
TEST_F(ScreensTest, TheTitleIsDrawnOnlyWhileTheMenusOwnScreenIsUp) {
    auto* menu = engine::SceneObject::Create("Menu")->Attach<MainMenuGUI>();
    Frame();
    // The menu's own vertices are the baseline: a larger count in the next frame can only come
    // from the title.
    const std::size_t menuAlone = engine::Gui::DrawList().Vertices().size();
    engine::SceneObject::Create("Title")->Attach<MainMenuAnimataion>();
    Frame();
    EXPECT_GT(engine::Gui::DrawList().Vertices().size(), menuAlone);
    menu->SetEnabled(false);  // another screen of the menu is up
    Frame();
    // The title is still enabled itself; it has to stay hidden because the menu's screen is off.
    EXPECT_TRUE(engine::Gui::DrawList().Vertices().empty());
}

TEST_F(ScreensTest, TheStoreIdentifierIsEscapedAndEmptyAddressesOpenNothing) {
    auto* menu = engine::SceneObject::Create("Menu")->Attach<MainMenu>();
    EXPECT_EQ(menu->RateAddress(), "") << "nothing set, no rate button";
    menu->storeHost = "https://store.example";
    menu->rate = "a b&c=d";
    // Left unescaped, the "&" would end the id and start a second query parameter. Escaped, the
    // space, "&" and "=" become %20, %26 and %3D and stay part of the id.
    EXPECT_EQ(menu->RateAddress(), "https://store.example/store/apps/details?id=a%20b%26c%3Dd");
}

// The pause screen's help names the controls of the device in use, and only those.
TEST_F(ScreensTest, ThePauseHelpNamesTheControlsOfTheDeviceInUse) {
    struct Case {
        engine::InputDevice device;
        const char* names;
        const char* notNames;
    };
    // The word that must be missing is the pause control of another device, so a help text that
    // lists several devices at once would fail.
    const Case cases[] = {
        {engine::InputDevice::KeysAndMouse, "Esc", "Start"},
        {engine::InputDevice::Controller, "Start", "Esc"},
        {engine::InputDevice::Touch, "II", "Esc"},
    };
    for (const Case& c : cases) {
        const std::string help(PauseGUI::HelpText(c.device));
        EXPECT_NE(help.find(c.names), std::string::npos) << help;
        EXPECT_EQ(help.find(c.notNames), std::string::npos) << help;
        EXPECT_NE(help.find("Inventory"), std::string::npos) << help;
    }
}

TEST_F(ScreensTest, EmptyListsAndIndicesOffTheEndGiveNoKind) {
    const std::vector<Block*> none;
    // In an empty list index 0 is already past the end, so both calls have to be caught by the
    // range check before the list is read.
    EXPECT_EQ(InventoryGUI::SafeGetBlock(none, 0), nullptr);
    EXPECT_EQ(InventoryGUI::SafeGetBlock(none, -1), nullptr);
    engine::Vector2 scroll(0.0f);
    engine::Gui::RunPaint([&] {
        engine::Gui::OpenRegion({0, 0, 400, 400});
        EXPECT_EQ(InventoryGUI::DrawBlockSet(none, scroll, nullptr, 400), nullptr);
        engine::Gui::CloseRegion();
    });
}

}  // namespace
}  // namespace voxisle

namespace voxisle {
namespace {

TEST_F(ScreensTest, ThreeSavesGiveThreeButtonsInTheirOrderAndNoneSaysSo) {
    engine::Gui::SetScale(1);
    engine::Gui::SetScreenSize({1280, 720});
    auto* load = engine::SceneObject::Create("Menu")->Attach<LoadMapGUI>();
    // Replaces whatever the screen found when it was attached. Only the list is drawn here, so
    // these files need not exist.
    load->saves = {"Saves/1.7z", "Saves/2.7z", "Saves/10.7z"};
    Frame();
    // Three save buttons in a scrolling list, then "Delete..." and "Back": five controls and the
    // list.
    EXPECT_EQ(engine::Gui::ControlRects().size(), 6u);
    // A copy, with the scrolling list at index 0 and the three saves at 1 to 3.
    const std::vector<engine::Rect> drawn = engine::Gui::ControlRects();
    EXPECT_LT(drawn[1].y, drawn[2].y);
    EXPECT_LT(drawn[2].y, drawn[3].y);
    load->saves.clear();
    Frame();
    // With no saves the scrolling list and "Delete..." are gone too, not merely empty.
    EXPECT_EQ(engine::Gui::ControlRects().size(), 1u) << "only Back";
}

TEST_F(ScreensTest, BackKeepsItsSizeAndPlaceWithManySavesAndALongMessage) {
    engine::Gui::SetScale(1);
    engine::Gui::SetScreenSize({1280, 720});
    auto* load = engine::SceneObject::Create("Menu")->Attach<LoadMapGUI>();
    load->saves = {"Saves/1.7z"};
    Frame();
    // The reference: Back is drawn last, here with a single save and no message. The cases below
    // add saves, a long message, or both, and must give the same size.
    const engine::Rect back = engine::Gui::ControlRects().back();
    const std::string longMessage =
        "Not loaded: cannot load /a/rather/long/folder/of/saves/61.7z: the archive ends before "
        "its last entry";
    struct Case {
        int saves;
        std::string message;
    };
    for (const Case& c : {Case{60, ""}, Case{1, longMessage}, Case{60, longMessage}}) {
        load->saves.assign(static_cast<std::size_t>(c.saves), "Saves/1.7z");
        load->message = c.message;
        Frame();
        const engine::Rect now = engine::Gui::ControlRects().back();
        EXPECT_EQ(now.width, back.width) << c.saves << " saves, message " << c.message.size();
        EXPECT_EQ(now.height, back.height);
        EXPECT_LE(now.YMax(), MenuLayout::Area().YMax()) << c.saves << " saves: Back is off";
        float widest = 0;  // of everything drawn: the wrapped message stays within the menu
        // A message is not a control and has no recorded rectangle, so its extent is found from
        // the vertices. The rightmost one may pass Back's right edge by no more than one unit.
        for (const engine::GuiVertex& vertex : engine::Gui::DrawList().Vertices()) {
            widest = std::max(widest, vertex.position.x);
        }
        EXPECT_LE(widest, back.XMax() + 1) << c.saves << " saves, message " << c.message.size();
    }
}

}  // namespace
}  // namespace voxisle

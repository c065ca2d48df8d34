// Where the hotbar and the hand go on each shape of screen, clear of the touch controls, and the
// hand's swing.

#include "game/screens/hotbar_gui.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/gui/gui.h"
#include "engine/input/touch_controls.h"
#include "game/screens/game_gui.h"
#include "game/screens/hand_gui.h"
#include "player/player_hotbar.h"
#include "player/player_rig.h"

namespace voxisle {
namespace {

using engine::Rect;
using engine::Vector2;

std::vector<Rect> TouchSquares(Vector2 screen) {
    return {engine::TouchControls::JumpArea(screen), engine::TouchControls::DigArea(screen),
            engine::TouchControls::PlaceArea(screen)};
}

// Each case lays the slots out in a room that starts at the left edge and may be narrower than the
// screen, then checks the gaps, the centring, the slot size and the distance from the touch
// squares. Without touch there are no squares to avoid, and those loops check nothing.
TEST(HotbarGuiTest, TheBarLiesAlongTheBottomOrAboveTheTouchSquaresAndFitsTheWidth) {
    struct Case {
        const char* name;
        Vector2 screen;
        float scale;
        bool touch;
        float roomWidth;  // the part of the width the bar may use
        bool onBottom;    // else above the squares below it
    };
    for (const Case c : {Case{"desktop", {1280, 720}, 1, false, 1280, true},
                         Case{"smallest window", {320, 240}, 1, false, 320, true},
                         Case{"phone upright", {720, 1280}, 3, true, 560, false},
                         Case{"phone sideways", {2400, 1080}, 3, true, 2210, true},
                         Case{"tablet", {1024, 768}, 2, true, 900, false}}) {
        const float margin = 8 * c.scale;
        const std::vector<Rect> avoid = c.touch ? TouchSquares(c.screen) : std::vector<Rect>{};
        const float side = HotbarGUI::WantedSide(c.scale, c.screen.y, c.touch);
        const Rect room{0, 0, c.roomWidth, c.screen.y};
        const auto slots = HotbarGUI::Slots(room, side, margin, avoid);
        const Rect first = slots.front(), last = slots.back();
        EXPECT_GE(first.x, margin - 1) << c.name;
        EXPECT_LE(last.XMax(), c.roomWidth - margin + 1) << c.name;
        // The gap left of the first slot equals the gap right of the last one within the room, not
        // within the screen. One pixel of slack allows for rounding.
        EXPECT_NEAR(first.x, c.roomWidth - last.XMax(), 1) << c.name << ": centred";
        EXPECT_LE(first.width, HotbarGUI::SLOT * c.scale) << c.name;
        EXPECT_GT(first.width, 20) << c.name;
        for (const Rect slot : slots) {
            EXPECT_EQ(slot.y, first.y) << c.name;
            for (const Rect square : avoid)
                EXPECT_FALSE(HotbarGUI::Overlap(slot, square)) << c.name;
        }
        // The bar either rests exactly one margin above the screen's bottom, such as 720 - 8 = 712
        // on the desktop, or it does not; both outcomes are checked against the case.
        EXPECT_EQ(first.YMax() == c.screen.y - margin, c.onBottom) << c.name << " " << first.y;
        const Rect bar{first.x, first.y, last.XMax() - first.x, first.height};
        for (const Rect square : avoid) {
            // Only a square that shares some of the bar's width has to lie below it. One off to
            // the side may stand at the same height, which lets the bar of a sideways phone stay
            // at the bottom.
            if (bar.XMax() > square.x && square.XMax() > bar.x) {
                EXPECT_LE(bar.YMax(), square.y - margin) << c.name << ": above the square";
            }
        }
    }
}

TEST(HotbarGuiTest, LiftClimbsAboveStackedRectanglesAndLeavesAClearOneAlone) {
    const std::vector<Rect> stack{{0, 80, 100, 20}, {0, 50, 100, 20}, {200, 0, 10, 10}};
    // The first rectangle lifts the box from y 90 to 80 - 2 - 10 = 68. There it spans 68 to 78 and
    // meets the second one, which ends at 70, so it climbs again to 50 - 2 - 10 = 38.
    EXPECT_EQ(HotbarGUI::Lift({10, 90, 10, 10}, stack, 2).y, 50 - 2 - 10);
    // From x 150 to 160 the box lies between the stack and the far rectangle, so it keeps its
    // height.
    EXPECT_EQ(HotbarGUI::Lift({150, 90, 10, 10}, stack, 2).y, 90);
}

TEST(HotbarGuiTest, TheHandSitsAtTheLowerRightSwingsAtAnEditAndGivesWayOnAPhone) {
    struct Case {
        float age, swing;
    };
    const float swing = HandGUI::SWING_SECONDS;
    // The swing is at rest before and at its start, peaks halfway through and is back at rest when
    // its time is up. A negative age must not give a negative swing.
    for (const Case c :
         {Case{-0.1f, 0}, Case{0, 0}, Case{swing / 2, 1}, Case{swing, 0}, Case{1, 0}}) {
        EXPECT_NEAR(HandGUI::Swing(c.age), c.swing, 1e-5f) << "age " << c.age;
    }
    const Vector2 desktop(1280, 720);
    const auto still = HandGUI::Place(desktop, 1, 0, {});
    ASSERT_TRUE(still);
    EXPECT_GT(still->XMax(), desktop.x) << "partly past the right edge";
    EXPECT_GT(still->YMax(), desktop.y) << "and past the bottom";
    // A full swing moves the hand left and further down from its resting place.
    const auto swung = HandGUI::Place(desktop, 1, 1, {});
    EXPECT_LT(swung->x, still->x);
    EXPECT_GT(swung->y, still->y);
    const Vector2 phone(720, 1280);
    EXPECT_FALSE(HandGUI::Place(phone, 3, 0, TouchSquares(phone)))
        << "no room in the lower half beside the touch squares";
}

// In play a finger that lands on a slot is the bar's, not the view's (no tap digs), and a
// mouse press on one with the cursor free selects it as well.
TEST(HotbarGuiTest, AFingerOrAClickOnASlotSelectsItAndReachesNoFurther) {
    // At yaw 90 the view runs along +x, so the rock at (13, 11, 10) is ahead of the player and a
    // tap that reached the world could dig it.
    test::PlayerRig rig({10.5f, 10, 10.5f}, 90);  // a rock ahead to dig
    rig.Floor(10, 0, 20);
    rig.Set({13, 11, 10}, "Rock");
    // Input and the GUI each hold their own screen size. Both must agree, or a finger would land
    // beside the slot it is aimed at.
    engine::Input::SetScreenSize(1280, 720);
    engine::Gui::Reset();
    engine::Gui::SetScale(1);
    engine::Gui::SetScreenSize({1280, 720});
    engine::SceneObject::Create("Game")->Attach<GameGUI>();
    rig.runtime.SetGuiPassDriver(engine::Gui::RunPasses);
    rig.Frame();  // the bar is drawn: its slots are the GUI's
    // Recomputes the slots with the values the bar is drawn with here: scale 1, no touch controls,
    // and a margin of 8.
    const auto slots =
        HotbarGUI::Slots({0, 0, 1280, 720}, HotbarGUI::WantedSide(1, 720, false), 8, {});
    const auto centre = [&](int slot) {
        const Rect r = slots[static_cast<std::size_t>(slot)];
        return Vector2(r.x + r.width / 2, r.y + r.height / 2);
    };
    // SDL gives finger positions as fractions of the window, so the pixel centre is divided by the
    // screen size.
    const Vector2 finger = centre(5) / Vector2(1280, 720);
    rig.Send(test::Finger(SDL_FINGERDOWN, 7, finger.x, finger.y));
    rig.Frame();
    rig.Send(test::Finger(SDL_FINGERUP, 7, finger.x, finger.y));
    // The extra frame gives a tap time to act on the world before the rock is checked.
    rig.Frame(2);
    EXPECT_EQ(PlayerHotbar::Find()->Get().SelectedSlot(), 5);
    EXPECT_EQ(rig.Cell({13, 11, 10}).ToString(), "Rock") << "the tap did not dig";

    engine::Input::SetCursorLocked(false);
    rig.Frame();  // drawn without the touch controls again
    SDL_Event press = test::MouseButton(SDL_BUTTON_LEFT, true);
    // Mouse events carry whole pixels, unlike the finger's fractions.
    press.button.x = static_cast<int>(centre(2).x);
    press.button.y = static_cast<int>(centre(2).y);
    rig.Send(press);
    rig.Frame();
    // The release is a copy of the press, so it keeps the button and the position on the slot.
    SDL_Event release = press;
    release.type = SDL_MOUSEBUTTONUP;
    rig.Send(release);
    rig.Frame();
    EXPECT_EQ(PlayerHotbar::Find()->Get().SelectedSlot(), 2);
    // The GUI's state is static and outlives the rig, so it is reset to keep this test's scale and
    // screen size from the next one.
    rig.runtime.SetGuiPassDriver(nullptr);
    engine::Gui::Reset();
}

}  // namespace
}  // namespace voxisle

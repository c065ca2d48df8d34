/*
 * Drives the immediate-mode controls with single events, paint passes and scripted controller
 * input. Controls exist only while the draw function runs, so each event calls it again and a
 * control is recognised by its place in the drawing order. That makes drawing the same controls in
 * the same order essential for a press, drag and release to reach the same one. Capture and focus
 * live in static state between passes, so the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"

namespace engine {
namespace {

class GuiControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Gui::Reset();
        Gui::SetScale(1);
        Gui::SetScreenSize({800, 600});
    }
    void TearDown() override { Gui::Reset(); }

    // Sends one event to a button at BUTTON (after the other controls drawn before it) and
    // returns whether it reported a click.
    bool Send(GuiEventKind kind, Vector2 at) {
        bool clicked = false;
        Gui::RunEvent({.kind = kind, .position = at}, [&] {
            Gui::PushButton({0, 0, 50, 50}, "other");
            clicked = Gui::PushButton(BUTTON, "button");
        });
        return clicked;
    }

    static constexpr Rect BUTTON{100, 100, 200, 60};
};

TEST_F(GuiControlsTest, AButtonHoldsThePointerFromPressToRelease) {
    EXPECT_FALSE(Send(GuiEventKind::Press, {150, 120}));
    // Captured numbers controls from 1 and uses 0 for none, whereas Focus below counts from 0 and
    // uses -1.
    EXPECT_EQ(Gui::Captured(), 2) << "the second control drawn took the press";
    EXPECT_FALSE(Send(GuiEventKind::Drag, {160, 130}));
    EXPECT_EQ(Gui::Captured(), 2);
    // The click is reported on the release, at a point still inside the button, not on the press.
    EXPECT_TRUE(Send(GuiEventKind::Release, {160, 130}));
    EXPECT_EQ(Gui::Captured(), 0);
}

TEST_F(GuiControlsTest, ReleasingOffTheButtonIsNoClick) {
    Send(GuiEventKind::Press, {150, 120});
    Send(GuiEventKind::Drag, {500, 500});
    // The pointer is let go although no click results; otherwise the button would go on holding
    // it.
    EXPECT_FALSE(Send(GuiEventKind::Release, {500, 500}));
    EXPECT_EQ(Gui::Captured(), 0);
}

TEST_F(GuiControlsTest, AReleaseWithoutAPressOnTheButtonIsNoClick) {
    EXPECT_FALSE(Send(GuiEventKind::Release, {150, 120}));
}

TEST_F(GuiControlsTest, TheSliderFollowsTheDragWithinItsRangeAndReportsAChange) {
    float value = 0.5f;
    bool changed = false;
    const auto send = [&](GuiEventKind kind, Vector2 at) {
        Gui::RunEvent({.kind = kind, .position = at}, [&] {
            value = Gui::Slider({0, 0, 400, 48}, value, 0.1f, 1.0f);
            // Read straight after the slider, within the same pass, so that it refers to this
            // control.
            changed = Gui::Changed();
        });
    };
    send(GuiEventKind::Press, {-50, 20});
    EXPECT_FALSE(changed) << "a press beside it is not for it";
    // Ten units in from the left edge still gives the minimum, so that end of the range is reached
    // a little inside the rectangle.
    send(GuiEventKind::Press, {10, 20});
    EXPECT_FLOAT_EQ(value, 0.1f);
    EXPECT_TRUE(changed);
    // Far outside the rectangle, but the slider holds the pointer, so it still follows and stops
    // at its maximum.
    send(GuiEventKind::Drag, {5000, 20});
    EXPECT_FLOAT_EQ(value, 1.0f);
    send(GuiEventKind::Release, {5000, 20});
    EXPECT_EQ(Gui::Captured(), 0);
}

TEST_F(GuiControlsTest, DrawnControlsAreReportedForTheWorldToIgnore) {
    Gui::RunPaint([] {
        Gui::PushButton({10, 10, 100, 50}, "a");
        Gui::Caption({300, 300, 100, 50}, "not a control");
    });
    // Only the button is listed; the caption takes no input, so it leaves no rectangle behind.
    ASSERT_EQ(Gui::ControlRects().size(), 1u);
    EXPECT_EQ(Gui::ControlRects()[0], (Rect{10, 10, 100, 50}));
}

TEST_F(GuiControlsTest, ControlsAreAtLeastTheFingerHeightTimesTheScale) {
    for (const float scale : {1.0f, 3.0f}) {
        Gui::SetScale(scale);
        EXPECT_GE(Gui::Measure(Gui::Theme().button, "Ok").y, 48 * scale);
    }
}

TEST_F(GuiControlsTest, AControllerMovesTheFocusAndPressesTheFocusedButton) {
    Input::Reset();
    int clicked = -1;
    // One frame in the order the input needs: the script step feeds events in, BeginFrame takes
    // them up, and then the passes draw three buttons at y = 0, 60 and 120.
    const auto frame = [&](const char* script) {
        InputScript::Parse(script, "test").Step();
        Input::BeginFrame(1.0f / 60);
        Gui::RunPasses([&] {
            for (int i = 0; i < 3; ++i) {
                if (Gui::PushButton({0, 60.0f * static_cast<float>(i), 200, 50}, "b")) clicked = i;
            }
        });
    };
    frame("wait 0");  // a first pass counts the controls
    EXPECT_EQ(Gui::Focus(), -1) << "hidden until a controller moves it";
    frame("focus down");
    EXPECT_EQ(Gui::Focus(), 0);
    // Three moves in one frame each count: 0 to 1, 1 to 2, and 2 back to 0.
    frame("focus down\nfocus down\nfocus down");
    EXPECT_EQ(Gui::Focus(), 0) << "wraps around the three buttons";
    // Up from 0 wraps to 2, and the press in the same frame already acts on that button.
    frame("focus up\nfocus press");
    EXPECT_EQ(clicked, 2);
    // The point (100, 25) lies in the first button, which spans y from 0 to 50.
    frame("click 100 25");
    EXPECT_EQ(Gui::Focus(), -1) << "pointing hides the focus";
    EXPECT_EQ(clicked, 0);
    Input::Reset();
}

}  // namespace
}  // namespace engine

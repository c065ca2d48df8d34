/*
 * Feeds SDL events to Input and checks the axes, buttons and edges a game reads from it. Events
 * sent between two frames gather until BeginFrame turns them into the state of one frame, and the
 * queries then answer for that frame. Keys, mouse, controller and fingers meet in the same named
 * axes and buttons, so many tests compare several sources of one result. Fingers steer, look and
 * click only while the cursor is locked. All state is shared by the process and reset around each
 * test.
 */
#include "engine/input/input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/touch_controls.h"
#include "support/sdl_events.h"

namespace engine {
namespace {

// Fifty frames a second. A stick turns the view at a speed per second, so its expected values are
// multiplied by this, while those of the mouse are not.
constexpr float DT = 0.02f;

using voxisle::test::Finger;
using voxisle::test::Key;
using voxisle::test::MouseButton;
using voxisle::test::MouseMotion;
using voxisle::test::PadButton;
using voxisle::test::StickAxis;

// Does not begin a frame, so a test decides which events fall into the same one.
void Send(const std::vector<SDL_Event>& events) {
    for (const SDL_Event& event : events) Input::HandleEvent(event);
}

// One button's state in one frame. A tap reads as {true, true, false} and then {false, false,
// true}.
struct Edges {
    bool held, down, up;
    friend bool operator==(Edges, Edges) = default;
};

// Buttons count from 0 and the right one is 1, unlike SDL's own numbers, where left is 1 and right
// is 3.
Edges MouseEdges(int button) {
    return {Input::MouseHeld(button), Input::MouseWentDown(button), Input::MouseWentUp(button)};
}

Edges JumpEdges() {
    return {Input::ButtonHeld("Jump"), Input::ButtonWentDown("Jump"), Input::ButtonWentUp("Jump")};
}

class InputTest : public testing::Test {
protected:
    void SetUp() override {
        // Finger positions arrive as fractions of the screen, so this size makes 0.1 across equal
        // to 100 pixels and 0.1 down equal to 50.
        Input::SetScreenSize(1000, 500);
        Input::Reset();
    }
    void TearDown() override { Input::Reset(); }
};

struct AxisCase {
    const char* name;
    std::vector<SDL_Event> events;
    const char* axis;
    float raw;
};

TEST_F(InputTest, AxesComeFromKeysAndSticksWithinTheirRanges) {
    // Travel is measured from the edge of the dead zone, so the axis starts at 0 there instead of
    // jumping. With a dead zone of 0.2, for example, 0.6 would give 0.4 / 0.8 = 0.5. The matching
    // event sends 19660, which is 0.6 of 32767.
    const float pastDeadZone = (0.6f - Input::STICK_DEAD_ZONE) / (1 - Input::STICK_DEAD_ZONE);
    // SDL's stick axes grow downwards, so -32768 on a Y axis is up and must read as +1. The value
    // 6000 is about 0.18 of the full range and still counts as rest.
    const std::vector<AxisCase> cases = {
        {"D is right", {Key(SDL_SCANCODE_D, true)}, "Horizontal", 1},
        {"left arrow is left", {Key(SDL_SCANCODE_LEFT, true)}, "Horizontal", -1},
        {"A and D cancel", {Key(SDL_SCANCODE_A, true), Key(SDL_SCANCODE_D, true)}, "Horizontal", 0},
        {"W is forward", {Key(SDL_SCANCODE_W, true)}, "Vertical", 1},
        {"down arrow is back", {Key(SDL_SCANCODE_DOWN, true)}, "Vertical", -1},
        {"stick right", {StickAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767)}, "Horizontal", 1},
        {"stick left", {StickAxis(SDL_CONTROLLER_AXIS_LEFTX, -32768)}, "Horizontal", -1},
        {"stick up is forward", {StickAxis(SDL_CONTROLLER_AXIS_LEFTY, -32768)}, "Vertical", 1},
        {"stick in its dead zone", {StickAxis(SDL_CONTROLLER_AXIS_LEFTX, 6000)}, "Horizontal", 0},
        {"stick part way",
         {StickAxis(SDL_CONTROLLER_AXIS_LEFTX, 19660)},
         "Horizontal",
         pastDeadZone},
        {"key and stick clamp to 1",
         {Key(SDL_SCANCODE_D, true), StickAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767)},
         "Horizontal",
         1},
        {"right stick turns at its speed",
         {StickAxis(SDL_CONTROLLER_AXIS_RIGHTX, 32767)},
         "Mouse X",
         Input::STICK_LOOK_SPEED * DT},
        {"right stick up looks up",
         {StickAxis(SDL_CONTROLLER_AXIS_RIGHTY, -32768)},
         "Mouse Y",
         Input::STICK_LOOK_SPEED * DT},
        {"left stick does not look", {StickAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767)}, "Mouse X", 0},
    };
    for (const AxisCase& c : cases) {
        // Keys and sticks keep their last state until an event changes it, so each case has to
        // start from nothing.
        Input::Reset();
        Send(c.events);
        Input::BeginFrame(DT);
        // AxisDirect leaves out the ramp of the keys, which is why a key reads a full 1 after a
        // single short frame. The tolerance absorbs the rounding of SDL's whole-number stick
        // values.
        EXPECT_NEAR(Input::AxisDirect(c.axis), c.raw, 1e-4f) << c.name;
    }
}

TEST_F(InputTest, KeyAxesRampInGetAxisAndSnapThroughZeroWhenTurning) {
    // Half the ramp time per frame lets a key axis go 0, 0.5, 1 in two frames.
    const float half = Input::KEY_RAMP_SECONDS / 2;
    Send({Key(SDL_SCANCODE_D, true)});
    Input::BeginFrame(half);
    EXPECT_FLOAT_EQ(Input::AxisDirect("Horizontal"), 1);
    EXPECT_FLOAT_EQ(Input::Axis("Horizontal"), 0.5f);
    Input::BeginFrame(half);
    EXPECT_FLOAT_EQ(Input::Axis("Horizontal"), 1);
    // Turning round drops the old value to 0 before the ramp starts the other way, so half a ramp
    // gives -0.5. Ramping down from 1 would only have reached 0.5.
    Send({Key(SDL_SCANCODE_D, false), Key(SDL_SCANCODE_A, true)});
    Input::BeginFrame(half);
    EXPECT_FLOAT_EQ(Input::Axis("Horizontal"), -0.5f);
    // A stick is analogue already: no ramp.
    Send({Key(SDL_SCANCODE_A, false), StickAxis(SDL_CONTROLLER_AXIS_LEFTY, -32768)});
    Input::BeginFrame(half);
    EXPECT_FLOAT_EQ(Input::Axis("Vertical"), 1);
}

TEST_F(InputTest, MouseMotionLooksOnlyWhileTheCursorIsLocked) {
    // The arguments are the position, then the movement. An unlocked cursor still updates the
    // position but gives no look.
    Send({MouseMotion(10, 20, 30, -40)});
    Input::BeginFrame(DT);
    EXPECT_EQ(Input::Axis("Mouse X"), 0);
    EXPECT_EQ(Input::MousePosition(), Vector2(10, 20));

    Input::SetCursorLocked(true);
    // Movements within a frame add up: 30 + 10 = 40 across and -40 + 0 = -40 down. The vertical
    // sign is then turned, because SDL counts downwards.
    Send({MouseMotion(10, 20, 30, -40), MouseMotion(10, 20, 10, 0)});
    Input::BeginFrame(DT);
    EXPECT_FLOAT_EQ(Input::Axis("Mouse X"), 40 * Input::MOUSE_SCALE);
    EXPECT_FLOAT_EQ(Input::AxisDirect("Mouse Y"), 40 * Input::MOUSE_SCALE);  // up is positive
    Input::BeginFrame(DT);
    EXPECT_EQ(Input::Axis("Mouse X"), 0);  // motion belongs to one frame
}

TEST_F(InputTest, EdgesLastOneFrameAndATapBetweenFramesIsNotLost) {
    Send({Key(SDL_SCANCODE_E, true)});
    Input::BeginFrame(DT);
    EXPECT_TRUE(Input::KeyWentDown(KeyCode::E));
    EXPECT_TRUE(Input::KeyHeld(KeyCode::E));
    Input::BeginFrame(DT);
    EXPECT_FALSE(Input::KeyWentDown(KeyCode::E));
    EXPECT_TRUE(Input::KeyHeld(KeyCode::E));
    Send({Key(SDL_SCANCODE_E, false)});
    Input::BeginFrame(DT);
    EXPECT_TRUE(Input::KeyWentUp(KeyCode::E));
    EXPECT_FALSE(Input::KeyHeld(KeyCode::E));
    Input::BeginFrame(DT);
    EXPECT_FALSE(Input::KeyWentUp(KeyCode::E));

    // Pressed and released before any frame sees it. The release is held back one frame, so the
    // game gets a down edge first and the up edge on the next frame.
    Send({MouseButton(SDL_BUTTON_RIGHT, true), MouseButton(SDL_BUTTON_RIGHT, false)});
    Input::BeginFrame(DT);
    EXPECT_EQ(MouseEdges(1), (Edges{true, true, false}));
    EXPECT_EQ(MouseEdges(0), (Edges{false, false, false}));
    Input::BeginFrame(DT);
    EXPECT_EQ(MouseEdges(1), (Edges{false, false, true}));
}

// The edges belong to the named button and not to each source: letting go of Space while the pad
// still holds Jump gives no up edge. That comes only when the last source is released.
TEST_F(InputTest, JumpIsHeldWhileAnyOfItsSourcesHoldsIt) {
    Send({Key(SDL_SCANCODE_SPACE, true), PadButton(SDL_CONTROLLER_BUTTON_A, true)});
    Input::BeginFrame(DT);
    EXPECT_EQ(JumpEdges(), (Edges{true, true, false}));
    EXPECT_TRUE(Input::KeyWentDown(KeyCode::Space));
    Send({Key(SDL_SCANCODE_SPACE, false)});
    Input::BeginFrame(DT);
    EXPECT_EQ(JumpEdges(), (Edges{true, false, false}));
    Send({PadButton(SDL_CONTROLLER_BUTTON_A, false)});
    Input::BeginFrame(DT);
    EXPECT_EQ(JumpEdges(), (Edges{false, false, true}));
}

TEST_F(InputTest, KeysAndControllerButtonsPressTheNamedButtons) {
    struct Case {
        SDL_Event event;
        const char* button;
    };
    const Case cases[] = {
        {Key(SDL_SCANCODE_ESCAPE, true), "Pause"},
        {PadButton(SDL_CONTROLLER_BUTTON_START, true), "Pause"},
        {Key(SDL_SCANCODE_E, true), "Inventory"},
        {PadButton(SDL_CONTROLLER_BUTTON_Y, true), "Inventory"},
        {PadButton(SDL_CONTROLLER_BUTTON_BACK, true), "Inventory"},
        {PadButton(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true), "Next"},
        {PadButton(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true), "Previous"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Input::Reset();
        Send({c.event});
        Input::BeginFrame(DT);
        // Asks for all five buttons each time, so an event that pressed a second one as well would
        // fail. Jump is expected to stay up throughout, as it has its own test.
        for (const char* button : {"Jump", "Pause", "Inventory", "Next", "Previous"}) {
            EXPECT_EQ(Input::ButtonWentDown(button), std::string_view(button) == c.button)
                << button;
        }
    }
}

TEST_F(InputTest, TriggersPressTheMouseButtons) {
    // A trigger is an axis that acts as a button: 30000 is about 0.92 of its range and presses,
    // while 2000 below is about 0.06 and counts as released without reaching 0.
    Send({StickAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 30000)});
    Input::BeginFrame(DT);
    EXPECT_EQ(MouseEdges(0), (Edges{true, true, false}));
    Send({StickAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 2000),
          StickAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 30000)});
    Input::BeginFrame(DT);
    EXPECT_EQ(MouseEdges(0), (Edges{false, false, true}));
    EXPECT_EQ(MouseEdges(1), (Edges{true, true, false}));
}

TEST_F(InputTest, UnknownNamesThrowNamingThem) {
    // Catches only std::invalid_argument, so another exception type fails the test, and "no error"
    // contains none of the names looked for.
    const auto message = [](auto query) {
        try {
            query();
        } catch (const std::invalid_argument& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_NE(message([] { Input::Axis("Mouse Z"); }).find("\"Mouse Z\""), std::string::npos);
    // Names are matched exactly here, although a script accepts "horizontal" in any case.
    EXPECT_NE(message([] { Input::AxisDirect("horizontal"); }).find("\"horizontal\""),
              std::string::npos);
    EXPECT_NE(message([] { Input::ButtonWentDown("Fire1"); }).find("\"Fire1\""), std::string::npos);
    // Buttons 0 and 1 are the only ones known, so 2 is refused like an unknown name.
    EXPECT_NE(message([] { Input::MouseHeld(2); }).find("2"), std::string::npos);
}

TEST_F(InputTest, LeftHalfFingerSteersRightHalfFingerLooks) {
    Input::SetCursorLocked(true);
    // Screen 1000x500: the stick's full deflection is 0.12 * 500 = 60 pixels.
    Send({Finger(SDL_FINGERDOWN, 1, 0.25f, 0.5f), Finger(SDL_FINGERDOWN, 2, 0.6f, 0.3f)});
    Input::BeginFrame(DT);
    Send({Finger(SDL_FINGERMOTION, 1, 0.25f + 0.03f, 0.5f - 0.12f),  // 30 right, 60 up
          Finger(SDL_FINGERMOTION, 2, 0.6f + 0.05f, 0.3f)});         // 50 right
    Input::BeginFrame(DT);
    // The finger moved 30 right and 60 up out of 60 pixels, so the raw stick is (0.5, 1) with
    // length about 1.118. That is longer than 1 and is scaled back to it, giving about 0.447 and
    // 0.894, so a diagonal is no faster than straight ahead.
    const float stickLength = std::sqrt(0.5f * 0.5f + 1.0f);
    EXPECT_NEAR(Input::Axis("Horizontal"), 0.5f / stickLength, 1e-4f);
    EXPECT_NEAR(Input::Axis("Vertical"), 1.0f / stickLength, 1e-4f);
    // A look drag counts as a share of the screen's height, 50 of 500 pixels here, and does not
    // depend on the frame time.
    EXPECT_NEAR(Input::Axis("Mouse X"), 50 * TouchControls::LOOK_PER_HEIGHT / 500, 1e-3f);
    EXPECT_EQ(Input::Axis("Mouse Y"), 0);
    EXPECT_EQ(MouseEdges(0), (Edges{false, false, false}));  // a drag is no tap

    // Lifted where the drags ended. The stick returns to 0 at once and the look finger does not
    // click, as it had moved.
    Send({Finger(SDL_FINGERUP, 1, 0.28f, 0.38f), Finger(SDL_FINGERUP, 2, 0.65f, 0.3f)});
    Input::BeginFrame(DT);
    EXPECT_EQ(Input::Axis("Horizontal"), 0);
    EXPECT_EQ(MouseEdges(0), (Edges{false, false, false}));
}

TEST_F(InputTest, TouchTapClicksLongPressRightClicksJumpAreaJumps) {
    Input::SetCursorLocked(true);
    // Landing and lifting within one frame still makes a whole click, spread over two frames like
    // a mouse tap.
    Send({Finger(SDL_FINGERDOWN, 1, 0.7f, 0.4f), Finger(SDL_FINGERUP, 1, 0.7f, 0.4f)});
    Input::BeginFrame(DT);
    EXPECT_EQ(MouseEdges(0), (Edges{true, true, false}));
    Input::BeginFrame(DT);
    EXPECT_EQ(MouseEdges(0), (Edges{false, false, true}));

    Send({Finger(SDL_FINGERDOWN, 2, 0.7f, 0.4f)});
    // Two halves of the press time: the first must not click yet, and the second reaches the limit
    // exactly. The button then stays held until the finger lifts.
    Input::BeginFrame(static_cast<float>(TouchControls::LONG_PRESS_SECONDS) / 2);
    EXPECT_FALSE(Input::MouseHeld(1));
    Input::BeginFrame(static_cast<float>(TouchControls::LONG_PRESS_SECONDS) / 2);
    EXPECT_EQ(MouseEdges(1), (Edges{true, true, false}));
    Send({Finger(SDL_FINGERUP, 2, 0.7f, 0.4f)});
    Input::BeginFrame(DT);
    EXPECT_EQ(MouseEdges(1), (Edges{false, false, true}));
    EXPECT_EQ(MouseEdges(0), (Edges{false, false, false}));  // nor does it tap when lifted

    // The area is asked from Input instead of written down, and its centre in pixels is divided by
    // the screen size to get SDL's fractions.
    const Rect jump = Input::TouchJumpArea();
    const Vector2 centre(jump.x + jump.width / 2, jump.y + jump.height / 2);
    Send({Finger(SDL_FINGERDOWN, 3, centre.x / 1000, centre.y / 500)});
    Input::BeginFrame(DT);
    EXPECT_EQ(JumpEdges(), (Edges{true, true, false}));
    // A finger on the jump area belongs to it alone and must not click as well.
    EXPECT_EQ(MouseEdges(0), (Edges{false, false, false}));
}

// The ring a resting finger fills: from a tap's time on, full as its long press places, gone
// once it has placed; a finger that drags or steers shows none.
TEST_F(InputTest, ARestingLookFingerReportsHowFarItIsToALongPress) {
    Input::SetCursorLocked(true);
    const float tap = static_cast<float>(TouchControls::TAP_SECONDS);
    const float press = static_cast<float>(TouchControls::LONG_PRESS_SECONDS);
    Send({Finger(SDL_FINGERDOWN, 1, 0.7f, 0.4f)});
    struct Case {
        float held;  // seconds since the finger landed
        bool shown;
        float progress;
    };
    float held = 0;
    // The ring runs from the tap time to the press time, so halfway between them is 0.5. With 0.25
    // seconds between the two, 0.01 after the tap time is 0.01 / 0.25 = 0.04, and 0.01 before the
    // end is 0.96.
    for (const Case c :
         {Case{0.1f, false, 0}, Case{tap + 0.01f, true, 0.04f}, Case{(tap + press) / 2, true, 0.5f},
          Case{press - 0.01f, true, 0.96f}, Case{press + 0.01f, false, 0}}) {
        // BeginFrame takes the time since the last frame, so each case passes only what it adds to
        // the total.
        Input::BeginFrame(c.held - held);
        held = c.held;
        Vector2 at(0.0f);
        float progress = -1;
        EXPECT_EQ(Input::TouchLongPress(at, progress), c.shown) << "held " << c.held;
        if (!c.shown) continue;
        EXPECT_NEAR(progress, c.progress, 1e-3f) << "held " << c.held;
        // The landing point in pixels, 0.7 of 1000 and 0.4 of 500.
        EXPECT_EQ(at, Vector2(700, 200));
    }
    // Replaces the resting finger by one that drags 100 pixels and one in the left half, which
    // rests but steers.
    Send({Finger(SDL_FINGERUP, 1, 0.7f, 0.4f), Finger(SDL_FINGERDOWN, 2, 0.7f, 0.4f),
          Finger(SDL_FINGERMOTION, 2, 0.8f, 0.4f), Finger(SDL_FINGERDOWN, 3, 0.2f, 0.5f)});
    // Stops just short of a long press, so the missing ring is due to what the fingers do and not
    // to a press already made.
    Input::BeginFrame(press * 0.9f);
    Vector2 at(0.0f);
    float progress = 0;
    EXPECT_FALSE(Input::TouchLongPress(at, progress)) << "a dragging finger, a resting stick";
}

TEST_F(InputTest, UnlockedCursorLeavesFingersToTheGui) {
    // The same kinds of gestures as in the locked tests, a steering drag and a tap. The cursor is
    // not locked here, so the test relies on the fixture's Reset to undo the lock of an earlier
    // one.
    Send({Finger(SDL_FINGERDOWN, 1, 0.25f, 0.5f), Finger(SDL_FINGERMOTION, 1, 0.35f, 0.5f),
          Finger(SDL_FINGERDOWN, 2, 0.7f, 0.4f), Finger(SDL_FINGERUP, 2, 0.7f, 0.4f)});
    Input::BeginFrame(DT);
    EXPECT_EQ(Input::Axis("Horizontal"), 0);
    EXPECT_FALSE(Input::MouseHeld(0));
}

// The device used last follows every key, mouse button, finger and controller use, and a
// stick at rest or a touch-made mouse press changes nothing.
TEST_F(InputTest, TheLastDeviceUsedIsTheOneThatActedLast) {
    // SDL can make mouse events out of touches and marks them with this id. Taken at face value,
    // the press would switch the device from touch to mouse.
    SDL_Event touchMouse = MouseButton(SDL_BUTTON_LEFT, true);
    touchMouse.button.which = SDL_TOUCH_MOUSEID;
    struct Case {
        const char* what;
        SDL_Event event;
        InputDevice after;
    };
    // The cases form one sequence, without a reset between them, so their order matters: an event
    // that must change nothing is expected to leave the device of the case before it. 3000 is
    // about 0.09 of the stick's range and inside the dead zone, -20000 about 0.61 and past it.
    const Case cases[] = {
        {"a finger", Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), InputDevice::Touch},
        {"the mouse SDL makes of the finger", touchMouse, InputDevice::Touch},
        {"a pad button", PadButton(SDL_CONTROLLER_BUTTON_START, true), InputDevice::Controller},
        {"a key", Key(SDL_SCANCODE_E, true), InputDevice::KeysAndMouse},
        {"a stick at rest", StickAxis(SDL_CONTROLLER_AXIS_LEFTX, 3000), InputDevice::KeysAndMouse},
        {"a stick pushed", StickAxis(SDL_CONTROLLER_AXIS_LEFTX, -20000), InputDevice::Controller},
        {"a mouse button", MouseButton(SDL_BUTTON_RIGHT, true), InputDevice::KeysAndMouse},
    };
    EXPECT_EQ(Input::LastDevice(), InputDevice::KeysAndMouse) << "at start";
    for (const Case& c : cases) {
        // The device changes as the event is handled, with no need for BeginFrame.
        Input::HandleEvent(c.event);
        EXPECT_EQ(Input::LastDevice(), c.after) << c.what;
    }
}

}  // namespace
}  // namespace engine

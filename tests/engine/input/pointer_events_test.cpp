/*
 * Feeds made-up SDL events through Input and checks both sides that read them: the pointer events
 * meant for the GUI and the mouse state meant for the world. Input is static and shared by the
 * tests, so the fixture resets it and clears the GUI rectangles before and after each one. A test
 * sets rectangles or the cursor lock, hands over a batch of events, closes it with BeginFrame and
 * reads the results.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/input.h"
#include "support/sdl_events.h"

namespace engine {
namespace {

using voxisle::test::Finger;
using voxisle::test::MouseButton;

class PointerEventsTest : public testing::Test {
protected:
    void SetUp() override {
        // Finger coordinates run from 0 to 1 and are scaled by this size: x 0.4 becomes pixel 400.
        Input::SetScreenSize(1000, 500);
        Input::Reset();
        Input::SetGuiControlRects({});
    }
    void TearDown() override {
        Input::SetGuiControlRects({});
        Input::Reset();
    }
    static void Frame(const std::vector<SDL_Event>& events) {
        for (const SDL_Event& event : events) Input::HandleEvent(event);
        Input::BeginFrame(1.0f / 60);
    }
    static std::vector<PointerEvent::Kind> Kinds() {
        std::vector<PointerEvent::Kind> kinds;
        for (const PointerEvent& e : Input::PointerEvents()) kinds.push_back(e.kind);
        return kinds;
    }
};

TEST_F(PointerEventsTest, MouseButtonsAndTheWheelArriveInOrderForOneFrame) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 1;  // away from the user
    Frame({MouseButton(SDL_BUTTON_RIGHT, true, 10, 20), wheel,
           MouseButton(SDL_BUTTON_RIGHT, false, 10, 20)});
    using K = PointerEvent::Kind;
    EXPECT_EQ(Kinds(), (std::vector<K>{K::Down, K::Wheel, K::Up}));
    // SDL numbers the right button 3; here it is 1, and the left is 0.
    EXPECT_EQ(Input::PointerEvents()[0].button, 1);
    EXPECT_EQ(Input::PointerEvents()[1].delta.y, -1) << "the GUI counts towards the user";
    Frame({});
    EXPECT_TRUE(Input::PointerEvents().empty());
}

TEST_F(PointerEventsTest, TwoFingersPinchAboutTheirMiddle) {
    Frame({Finger(SDL_FINGERDOWN, 1, 0.4f, 0.5f), Finger(SDL_FINGERDOWN, 2, 0.6f, 0.5f),
           Finger(SDL_FINGERMOTION, 2, 0.8f, 0.5f)});
    const auto& events = Input::PointerEvents();
    // Three events make two: the second finger's landing adds no Down of its own. Its motion
    // leaves the fingers at x 400 and 800, so their middle is 600.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, PointerEvent::Kind::Down);
    EXPECT_TRUE(events[0].touch);
    EXPECT_EQ(events[1].kind, PointerEvent::Kind::Pinch);
    EXPECT_FLOAT_EQ(events[1].factor, 2.0f);  // 200 px apart become 400
    EXPECT_FLOAT_EQ(events[1].position.x, 600.0f);
}

TEST_F(PointerEventsTest, APressOnAGuiControlIsTheGuis) {
    Input::SetGuiControlRects({{0, 0, 100, 100}});
    Frame({MouseButton(SDL_BUTTON_LEFT, true, 50, 50)});
    EXPECT_TRUE(Input::MouseWentDown(0));
    EXPECT_TRUE(Input::PressTakenByGui());
    // The release and the next press share a batch, and the press is looked for after a further
    // empty frame: it must not be lost behind the release.
    Frame(
        {MouseButton(SDL_BUTTON_LEFT, false, 50, 50), MouseButton(SDL_BUTTON_LEFT, true, 500, 50)});
    Frame({});
    EXPECT_TRUE(Input::MouseWentDown(0));
    EXPECT_FALSE(Input::PressTakenByGui()) << "the world's press";
}

// The locked pointer is hidden where it last was, which may be over the hotbar or a button.
TEST_F(PointerEventsTest, WhilePlayingAMousePressOverAGuiControlIsTheWorlds) {
    Input::SetCursorLocked(true);
    Input::SetGuiControlRects({{0, 0, 100, 100}});
    Frame({MouseButton(SDL_BUTTON_LEFT, true, 50, 50)});
    EXPECT_TRUE(Kinds().empty()) << "the GUI saw the press";
    EXPECT_TRUE(Input::MouseWentDown(0));
    EXPECT_FALSE(Input::PressTakenByGui());
}

TEST_F(PointerEventsTest, WhilePlayingAFingerOnAGuiControlPressesItAndNotTheWorld) {
    Input::SetCursorLocked(true);
    // A position and a size: x 900 to 1000, y 0 to 100. The finger at 0.95, 0.1 lands on pixel
    // 950, 50, inside it.
    Input::SetGuiControlRects({{900, 0, 100, 100}});
    Frame({Finger(SDL_FINGERDOWN, 7, 0.95f, 0.1f), Finger(SDL_FINGERUP, 7, 0.95f, 0.1f)});
    using K = PointerEvent::Kind;
    EXPECT_EQ(Kinds(), (std::vector<K>{K::Down, K::Up}));
    // One more frame, so that a tap reported late would show as well.
    Frame({});
    EXPECT_FALSE(Input::MouseWentDown(0)) << "no tap reaches the world";
}

}  // namespace
}  // namespace engine

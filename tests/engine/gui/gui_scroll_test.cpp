/*
 * Sends wheel, mouse, finger and controller input to a scrolling list and checks where the list
 * ends up and whether an item was clicked. The list is redrawn for each event and shares its
 * scroll position with the fixture by reference, so a gesture is a run of events acting on the
 * same vector. Expected positions are derived from the theme's sizes, not written as numbers, and
 * so follow a change of theme. A second group puts sliders in the list, where a finger's direction
 * decides which of the two it moves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gui/gui.h"
#include "engine/gui/gui_scopes.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"

namespace engine {
namespace {

// A 400 x 300 list of 20 buttons at the screen's corner; its bar runs down the right edge.
class GuiScrollTest : public ::testing::Test {
protected:
    static constexpr int ITEMS = 20;
    static constexpr Rect VIEW{0, 0, 400, 300};

    void SetUp() override {
        Gui::Reset();
        Gui::SetScale(1);
        Gui::SetScreenSize({800, 600});
    }
    void TearDown() override { Gui::Reset(); }

    void List() {
        AreaLayout area(VIEW);
        ScrollView view(scroll, Sizing::Fixed(VIEW.width, VIEW.height));
        for (int i = 0; i < ITEMS; ++i) {
            const Rect at = Gui::Reserve({100, Gui::Theme().button.minHeight});
            // These rectangles are in the list's content coordinates; subtract the scroll position
            // to get the place on screen.
            rects[static_cast<std::size_t>(i)] = at;
            if (Gui::PushButton(at, "Item " + std::to_string(i))) clicked = i;
        }
    }
    void Send(const GuiEvent& event) {
        Gui::RunEvent(event, [&] { List(); });
    }

    // Distance from the top of one item to the top of the next, which is also how far one wheel
    // notch moves the list.
    static float Row() { return Gui::Theme().button.minHeight + Gui::Theme().spacing; }
    // The furthest scroll position: content height less the visible height. The content is twenty
    // rows without the spacing after the last one, plus room for the focus ring at both ends.
    static float Range() {
        return ITEMS * Row() - Gui::Theme().spacing + 2 * Gui::Theme().focusRing - VIEW.height;
    }
    // The thumb takes the same share of the track as the view does of the content, whose height is
    // Range() + VIEW.height.
    static float ThumbHeight() { return VIEW.height * VIEW.height / (Range() + VIEW.height); }
    // The middle of the bar's width, so that presses land on it for any bar size.
    static float BarX() { return VIEW.XMax() - Gui::Theme().scrollBar * 0.5f; }

    Vector2 scroll{0.0f};
    int clicked = -1;
    std::vector<Rect> rects = std::vector<Rect>(ITEMS);
};

GuiEvent Press(Vector2 at, bool touch = false) {
    return {.kind = GuiEventKind::Press, .position = at, .touch = touch};
}
GuiEvent Drag(Vector2 at, Vector2 delta, bool touch = false) {
    return {.kind = GuiEventKind::Drag, .position = at, .delta = delta, .touch = touch};
}
GuiEvent Release(Vector2 at, bool touch = false) {
    return {.kind = GuiEventKind::Release, .position = at, .touch = touch};
}
GuiEvent Wheel(Vector2 at, float notches) {
    return {.kind = GuiEventKind::Wheel, .position = at, .delta = {0, notches}};
}

TEST_F(GuiScrollTest, EveryWayOfScrollingMovesTheListAndOnlyOverIt) {
    struct Case {
        const char* way;
        float from;  // the list's position before
        std::vector<GuiEvent> events;
        float to;  // after
    };
    const float x = BarX(), row = Row(), range = Range(), thumb = ThumbHeight();
    // The thumb can move only over the part of the track it does not fill, and that distance
    // stands for the whole range. A drag of 30 therefore scrolls by 30 * range / travel, while a
    // finger on the items moves them one to one.
    const float travel = VIEW.height - thumb;
    const Case cases[] = {
        {"a wheel notch over the list", 0, {Wheel({50, 100}, 1)}, row},
        {"three notches back", 5 * row, {Wheel({50, 100}, -3)}, 2 * row},
        {"the wheel beside the list", 0, {Wheel({500, 100}, 1)}, 0},
        {"the wheel past the end", 0, {Wheel({50, 100}, 100)}, range},
        {"the thumb dragged",
         0,
         {Press({x, 10}), Drag({x, 40}, {0, 30}), Release({x, 40})},
         30 * range / travel},
        {"the thumb dragged past the end",
         0,
         {Press({x, 10}), Drag({x, 900}, {0, 890}), Release({x, 900})},
         range},
        {"a click on the track below the thumb",
         0,
         {Press({x, 250}), Release({x, 250})},
         VIEW.height},
        {"a click on the track above the thumb",
         range,
         {Press({x, 5}), Release({x, 5})},
         range - VIEW.height},
        {"a finger dragging the items up",
         0,
         {Press({50, 200}, true), Drag({50, 150}, {0, -50}, true), Release({50, 150}, true)},
         50},
        {"a finger that leaves the list keeps dragging it",
         0,
         {Press({50, 200}, true), Drag({50, 150}, {0, -50}, true),
          Drag({600, 100}, {500, -50}, true), Release({600, 100}, true)},
         100},
        {"a finger that lands beside the list",
         0,
         {Press({500, 200}, true), Drag({50, 150}, {0, -50}, true), Release({50, 150}, true)},
         0},
        {"a mouse drag over the items",
         0,
         {Press({50, 200}), Drag({50, 150}, {0, -50}), Release({50, 150})},
         0},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh GUI, since a hold left by the case before would take this
        // one's events.
        Gui::Reset();
        scroll = {0, c.from};
        clicked = -1;
        for (const GuiEvent& event : c.events) Send(event);
        EXPECT_NEAR(scroll.y, c.to, 0.01f) << c.way;
        // Whatever the gesture did, it must have let go of the pointer at the end.
        EXPECT_EQ(Gui::Captured(), 0) << c.way;
        // A case that leaves the list in place is not checked for clicks, because a press and
        // release on the items may rightly be one.
        if (c.to != c.from) {
            EXPECT_EQ(clicked, -1) << c.way << ": scrolling is no click";
        }
    }
}

TEST_F(GuiScrollTest, AnItemScrolledIntoViewIsClicked) {
    Send(Wheel({50, 100}, 12));
    Send(Press({50, 20}));
    Send(Release({50, 20}));
    // The click lands 20 below the top of the view, which is less than one row, so the quotient
    // lies between 12 and 13 and is cut to 12.
    EXPECT_EQ(clicked, static_cast<int>((12 * Row() + 20) / Row()));
    // Far more notches than the list has rows: the position stops at the end, where the last item
    // sits at the bottom of the view.
    Send(Wheel({50, 100}, 100));
    Send(Press({50, VIEW.height - 20}));
    Send(Release({50, VIEW.height - 20}));
    EXPECT_EQ(clicked, ITEMS - 1) << "the last item is reached";
}

TEST_F(GuiScrollTest, TheFocusRingScrollsTheControlItMovesToIntoView) {
    Input::Reset();
    const auto frame = [&](const std::string& script) {
        InputScript::Parse(script, "test").Step();
        Input::BeginFrame(1.0f / 60);
        Gui::RunPasses([&] { List(); });
    };
    // True when the item lies wholly inside the view once its content position is shifted by the
    // scroll.
    const auto shown = [&](int item) {
        const Rect r = rects[static_cast<std::size_t>(item)];
        return r.y - scroll.y >= 0 && r.YMax() - scroll.y <= VIEW.height;
    };
    frame("wait 0");
    frame("focus down");  // shows the ring on the first item
    for (int i = 1; i < ITEMS; ++i) {
        frame("focus down");
        // An idle frame follows each move, so that the check sees the list after it has scrolled
        // to the newly focused item.
        frame("wait 0");
        ASSERT_EQ(Gui::Focus(), i);
        EXPECT_TRUE(shown(i)) << "item " << i << " at " << scroll.y;
    }
    // Reaching the last item scrolls to the very end, including the room left for the ring.
    EXPECT_NEAR(scroll.y, Range(), 0.01f);
    frame("focus down");  // round to the first
    frame("wait 0");
    EXPECT_EQ(Gui::Focus(), 0);
    EXPECT_EQ(scroll.y, 0);
    // From the first item this wraps to the last, which puts the list back at its end before the
    // wheel is tried.
    frame("focus up");
    frame("wait 0");
    Send(Wheel({50, 100}, -3));  // the wheel still moves the list away from the ring
    // The focus stays on the last item, yet an idle frame must not pull the list back to it.
    frame("wait 0");
    EXPECT_NEAR(scroll.y, Range() - 3 * Row(), 0.01f);
}

// Sliders in a list: a finger that lands on one may be dragging the list. Down, it scrolls and
// leaves the slider be; across, it moves the slider; a tap sets it where it lands; the mouse
// sets it on its press.
TEST(GuiScrollSliderTest, AFingerScrollsAListOfSlidersOrMovesOneAcross) {
    constexpr Rect VIEW{0, 0, 400, 300};
    constexpr int SLIDERS = 10;
    struct Case {
        const char* way;
        std::vector<GuiEvent> events;
        bool scrolls;
        // A negative number means that the value must have changed, without saying to what;
        // otherwise it must match exactly.
        float value;  // the first slider's, from 0.5
    };
    const Case cases[] = {
        {"a finger down the list",
         {Press({200, 24}, true), Drag({200, 4}, {0, -20}, true), Drag({202, -36}, {2, -40}, true),
          Release({202, -36}, true)},
         true,
         0.5f},
        {"a finger across the slider",
         {Press({200, 24}, true), Drag({300, 26}, {100, 2}, true), Release({300, 26}, true)},
         false,
         -1},
        {"a finger's tap", {Press({100, 24}, true), Release({100, 24}, true)}, false, -1},
        {"a mouse press", {Press({100, 24})}, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        Gui::Reset();
        Gui::SetScale(1);
        Gui::SetScreenSize({800, 600});
        Vector2 scroll{0.0f};
        // All sliders start at 0.5, so any that was touched stands out.
        std::vector<float> values(SLIDERS, 0.5f);
        Rect first;
        const auto list = [&] {
            AreaLayout area(VIEW);
            ScrollView view(scroll, Sizing::Fixed(VIEW.width, VIEW.height));
            for (float& value : values) {
                const Rect at = Gui::Reserve({300, Gui::Theme().slider.minHeight},
                                             Sizing::Stretch(true, false));
                if (&value == &values[0]) first = at;
                value = Gui::Slider(at, value, 0, 1);
            }
        };
        for (const GuiEvent& event : c.events) Gui::RunEvent(event, list);
        // Scrolling and moving a slider exclude each other: the case that scrolls expects the
        // first slider still at 0.5, and the cases that move it expect no scrolling.
        EXPECT_EQ(scroll.y > 0, c.scrolls);
        if (c.value >= 0) {
            EXPECT_EQ(values[0], c.value);
        } else {
            EXPECT_NE(values[0], 0.5f);  // where the pointer went
        }
        // The gestures begin on the first slider, so the others must keep their value even when
        // the list moves under the finger.
        for (int i = 1; i < SLIDERS; ++i) EXPECT_EQ(values[static_cast<std::size_t>(i)], 0.5f);
    }
}

}  // namespace
}  // namespace engine

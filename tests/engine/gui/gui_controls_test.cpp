/*
 * Drives single GUI controls through synthetic events and checks clicks, pointer capture, slider
 * values, controller focus and the shrinking of text. Controls are numbered from 1 in the order
 * they are drawn, and Captured returns the number of the one holding the pointer, or 0. That
 * numbering makes draw order part of what is tested. The GUI keeps its state in statics between
 * events, so a press, drag and release sent one after another form one gesture, and the fixture
 * resets that state around every test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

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
            // Drawn first so that the button under test is control 2; a capture number fixed at 1
            // would then be noticed.
            Gui::PushButton({0, 0, 50, 50}, "other");
            clicked = Gui::PushButton(BUTTON, "button");
        });
        return clicked;
    }

    static constexpr Rect BUTTON{100, 100, 200, 60};
};

TEST_F(GuiControlsTest, AButtonHoldsThePointerFromPressToRelease) {
    EXPECT_FALSE(Send(GuiEventKind::Press, {150, 120}));
    EXPECT_EQ(Gui::Captured(), 2) << "the second control drawn took the press";
    EXPECT_FALSE(Send(GuiEventKind::Drag, {160, 130}));
    EXPECT_EQ(Gui::Captured(), 2);
    EXPECT_TRUE(Send(GuiEventKind::Release, {160, 130}));
    EXPECT_EQ(Gui::Captured(), 0);
}

TEST_F(GuiControlsTest, ReleasingOffTheButtonIsNoClick) {
    Send(GuiEventKind::Press, {150, 120});
    // The release point decides: the button keeps the pointer while it is dragged away, yet
    // letting go outside gives no click and still ends the hold.
    Send(GuiEventKind::Drag, {500, 500});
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
            // The returned value is fed back in on the next event, as the control's caller has to
            // do for a drag to continue.
            value = Gui::Slider({0, 0, 400, 48}, value, 0.1f, 1.0f);
            changed = Gui::Changed();
        });
    };
    // The slider spans x from 0 to 400, so -50 lies just left of it.
    send(GuiEventKind::Press, {-50, 20});
    EXPECT_FALSE(changed) << "a press beside it is not for it";
    send(GuiEventKind::Press, {10, 20});
    EXPECT_FLOAT_EQ(value, 0.1f);
    EXPECT_TRUE(changed);
    // The pointer is far outside the slider, but the earlier press holds it, so the drag still
    // counts and the value is clamped to the maximum.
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
    // The caption was painted too, but only the button is reported.
    ASSERT_EQ(Gui::ControlRects().size(), 1u);
    EXPECT_EQ(Gui::ControlRects()[0], (Rect{10, 10, 100, 50}));
}

TEST_F(GuiControlsTest, ControlsAreAtLeastTheFingerHeightTimesTheScale) {
    for (const float scale : {1.0f, 3.0f}) {
        Gui::SetScale(scale);
        // The least height is 48 at scale 1 and 144 at scale 3.
        EXPECT_GE(Gui::Measure(Gui::Theme().button, "Ok").y, 48 * scale);
    }
}

TEST_F(GuiControlsTest, AControllerMovesTheFocusAndPressesTheFocusedButton) {
    // Input is static as well and is not covered by the fixture, so the test resets it at both
    // ends.
    Input::Reset();
    int clicked = -1;
    // One frame in the required order: the script step supplies the input, BeginFrame makes it
    // current, and the GUI passes then consume it.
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
    // Three moves in a single frame go from 0 to 1, 2 and back to 0.
    frame("focus down\nfocus down\nfocus down");
    EXPECT_EQ(Gui::Focus(), 0) << "wraps around the three buttons";
    // Going up from the first button wraps to the last, and the press in the same frame already
    // acts on it.
    frame("focus up\nfocus press");
    EXPECT_EQ(clicked, 2);
    // The buttons start at y 0, 60 and 120 and are 50 high, so this point lies in the first.
    frame("click 100 25");
    EXPECT_EQ(Gui::Focus(), -1) << "pointing hides the focus";
    EXPECT_EQ(clicked, 0);
    Input::Reset();
}

// The horizontal extent of the glyphs a caption at `rect` draws, and their tallest height.
struct Drawn {
    float left, right, height;
};
// Paints one caption and measures what reached the draw list. Every six indices are taken as one
// glyph, two triangles forming a quad; the glyph's own top and bottom give its height, while left
// and right run over the whole text.
Drawn DrawnText(Rect rect, std::string_view text) {
    Gui::RunPaint([&] { Gui::Caption(rect, text); });
    const GuiDrawList& list = Gui::DrawList();
    // The extremes start inverted so that the first vertex replaces them; if nothing is drawn,
    // left stays greater than right and the height is 0.
    Drawn drawn{1e9f, -1e9f, 0};
    for (const GuiDrawRun& run : list.Runs()) {
        for (std::uint32_t i = run.first; i < run.first + run.count; i += 6) {
            float top = 1e9f, bottom = -1e9f;
            for (std::uint32_t k = i; k < i + 6; ++k) {
                const Vector2 p = list.Vertices()[list.Indices()[k]].position;
                drawn.left = std::min(drawn.left, p.x);
                drawn.right = std::max(drawn.right, p.x);
                top = std::min(top, p.y);
                bottom = std::max(bottom, p.y);
            }
            drawn.height = std::max(drawn.height, bottom - top);
        }
    }
    return drawn;
}

// A label wider than its control is drawn smaller so that it fits, down to half its size; one
// that fits keeps its size.
TEST_F(GuiControlsTest, TextTooWideForItsControlShrinksToFit) {
    const GuiLook& look = Gui::Theme().caption;
    const std::string_view text = "Map Generator";
    const float natural = Gui::Measure(look, text).x;
    // The extra 40 leaves the text at full size, which makes this the reference height for the
    // narrower cases.
    const Drawn wide = DrawnText({0, 0, natural + 40, 48}, text);
    // Both factors stay above one half, so shrinking alone is enough to make the text fit.
    for (const float width : {natural * 0.8f, natural * 0.6f}) {
        const Rect rect{10, 0, width, 48};
        const Drawn narrow = DrawnText(rect, text);
        // Both edges get one unit of tolerance around the padded area.
        EXPECT_GE(narrow.left, rect.x + look.padX - 1) << width;
        EXPECT_LE(narrow.right, rect.XMax() - look.padX + 1) << width;
        EXPECT_LT(narrow.height, wide.height) << width;
        // The floor is half size; comparing with 0.4 leaves slack for rounding in the glyph quads.
        EXPECT_GE(narrow.height, wide.height * 0.4f) << width;
    }
    const Drawn tiny = DrawnText({0, 0, 20, 48}, text);
    EXPECT_GE(tiny.height, wide.height * 0.4f) << "never below half the size";
}

}  // namespace
}  // namespace engine

/*
 * Checks the rectangle and matrix helpers, the grid of cells, the pan-and-zoom texture view and
 * the event predicates. The view's state is an offset and a scale owned by the caller, which
 * DrawTexture updates in place as events pass through it. A content point p shows at offset + p *
 * scale, so (pointer - offset) / scale is the content under the pointer. The zoom tests compute
 * that before and after an event and expect it to stay put.
 */
#include "engine/gui/gui_exts.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/gui/event_exts.h"
#include "engine/gui/gui.h"
#include "engine/gui/matrix_utils.h"
#include "engine/gui/rect_utils.h"

namespace engine {
namespace {

TEST(RectUtilsTest, ResizeAroundCenterKeepsTheCentre) {
    // The amounts are the total change, half of it on each side: 20 - 4 gives 16, and the corner
    // moves in by 2 to 12. In the next line a growth of 6 moves x out by 3.
    EXPECT_EQ(RectUtils::ResizeAroundCenter({10, 10, 20, 20}, -4, -4), (Rect{12, 12, 16, 16}));
    EXPECT_EQ(RectUtils::ResizeAroundCenter({0, 0, 10, 10}, 6, 2), (Rect{-3, -1, 16, 12}));
}

TEST(RectUtilsTest, MulMovesThePositionAndScalesTheSize) {
    const Matrix4x4 m = MatrixUtils::Create(5, 7, 2, -3);
    // x is 1 * 2 + 5 = 7 and y is 1 * -3 + 7 = 4. The size is scaled without the translation, and
    // a mirrored axis keeps its negative height: 2 * -3 = -6.
    EXPECT_EQ(RectUtils::Mul({1, 1, 4, 2}, m), (Rect{7, 4, 8, -6}));
    EXPECT_EQ(RectUtils::Scale({1, 2, 3, 4}, {2, 0.5f}), (Rect{2, 1, 6, 2}));
}

TEST(MatrixUtilsTest, PositionAndScaleReadBackAndReplace) {
    Matrix4x4 m = MatrixUtils::Create(3, 4, 2, -5);
    EXPECT_EQ(MatrixUtils::GetPosition(m), Vector3(3, 4, 0));
    EXPECT_EQ(MatrixUtils::GetScale(m), Vector3(2, -5, 1));
    // Each setter has to leave the other part alone, so replacing both must equal a matrix built
    // from the new values.
    m = MatrixUtils::SetPosition(m, {9, 8, 0});
    m = MatrixUtils::SetScale(m, {1, 1, 1});
    EXPECT_EQ(m, MatrixUtils::Create(9, 8, 1, 1));
}

TEST(GUIExtsTest, SeparateListsCellsRowByRow) {
    const std::vector<Rect> cells = GUIExts::Separate({0, 0, 100, 50}, 2, 2);
    const std::vector<Rect> expected{
        {0, 0, 50, 25}, {50, 0, 50, 25}, {0, 25, 50, 25}, {50, 25, 50, 25}};
    EXPECT_EQ(cells, expected);
    // A zero count gives an empty list instead of a division by zero.
    EXPECT_TRUE(GUIExts::Separate({0, 0, 10, 10}, 0, 3).empty());
}

// The pan-and-zoom view over a 200 x 100 area at the origin, seen through an identity system.
class PanZoomTest : public ::testing::Test {
protected:
    void SetUp() override { Gui::Reset(); }
    void TearDown() override { Gui::Reset(); }

    // The offset and scale members carry over from one event to the next, so a sequence of calls
    // acts as one gesture.
    void Send(GuiEvent event) {
        Gui::RunEvent(event, [&] {
            GUIExts::DrawTexture(AREA, AREA, nullptr, Matrix4x4(1.0f), offset, scale);
        });
    }
    // Notches go into the vertical delta; a negative one zooms in.
    static GuiEvent Wheel(Vector2 at, float notches) {
        return {.kind = GuiEventKind::Wheel, .position = at, .delta = {0, notches}};
    }
    static GuiEvent Pointer(GuiEventKind kind, int button, Vector2 at, Vector2 delta = {},
                            bool touch = false) {
        return {.kind = kind, .button = button, .position = at, .delta = delta, .touch = touch};
    }

    static constexpr Rect AREA{0, 0, 200, 100};
    Vector2 offset{10, 5};
    float scale = 2;
};

TEST_F(PanZoomTest, ThreeWheelNotchesZoomByTheStepCubedAboutThePointer) {
    const Vector2 mouse(120, 40);
    // With offset (10, 5) and scale 2 this is (110 / 2, 35 / 2) = (55, 17.5).
    const Vector2 underMouse = (mouse - offset) / scale;
    for (int i = 0; i < 3; ++i) Send(Wheel(mouse, -1));
    // Each notch multiplies by 1.1, so three give 2 * 1.331 = 2.662. One notch back divides by the
    // same step and gives 2.42.
    EXPECT_NEAR(scale, 2 * std::pow(1.1f, 3.0f), 1e-4);
    const Vector2 after = (mouse - offset) / scale;
    EXPECT_NEAR(after.x, underMouse.x, 1e-3);
    EXPECT_NEAR(after.y, underMouse.y, 1e-3);
    Send(Wheel(mouse, 1));
    EXPECT_NEAR(scale, 2 * std::pow(1.1f, 2.0f), 1e-4);
}

TEST_F(PanZoomTest, ASidewaysWheelIsNoChangeAndIsLeftToOthers) {
    // Only the horizontal delta is set. The uneven position matters because the comparisons are
    // exact: recomputing the offset at an unchanged scale could show up as rounding.
    Send({.kind = GuiEventKind::Wheel, .position = {123.4f, 77.7f}, .delta = {1, 0}});
    EXPECT_EQ(scale, 2);
    EXPECT_EQ(offset, Vector2(10, 5));
    EXPECT_FALSE(Gui::Changed());
    EXPECT_EQ(Gui::Event().kind, GuiEventKind::Wheel) << "the event is not taken";
}

// The scale stays within the limits, and the point under the pointer stays put: a notch the
// limit cuts short zooms to the limit, one at the limit changes nothing.
TEST_F(PanZoomTest, ZoomingStopsAtTheLimitsAboutThePointer) {
    const Vector2 mouse(120, 40);
    const Vector2 under = (mouse - offset) / scale;
    // A full notch would take the scale from 2 to 2.2, so the upper limit cuts the first one short
    // at 2.1. The offset must follow the scale actually reached: x becomes 120 - 55 * 2.1 = 4.5.
    const ScaleLimits limits{1.0f, 2.1f};
    const auto notch = [&](float notches) {
        Gui::RunEvent(Wheel(mouse, notches), [&] {
            GUIExts::DrawTexture(AREA, AREA, nullptr, Matrix4x4(1.0f), offset, scale, limits);
        });
    };
    notch(-1);
    EXPECT_EQ(scale, 2.1f);
    EXPECT_NEAR(((mouse - offset) / scale).x, under.x, 1e-4);
    EXPECT_NEAR(((mouse - offset) / scale).y, under.y, 1e-4);
    const Vector2 atLimit = offset;
    notch(-1);
    EXPECT_EQ(scale, 2.1f);
    EXPECT_EQ(offset, atLimit);
    EXPECT_FALSE(Gui::Changed());
    // From 2.1 the eighth notch already passes 1.0 (2.1 / 1.1^8 is about 0.98); the remaining ones
    // must leave the view alone.
    for (int i = 0; i < 20; ++i) notch(1);
    EXPECT_EQ(scale, 1.0f);
    EXPECT_NEAR(((mouse - offset) / scale).x, under.x, 1e-4);
}

TEST_F(PanZoomTest, AScrollOutsideTheAreaChangesNothing) {
    Send(Wheel({250, 40}, -1));
    EXPECT_EQ(scale, 2);
    EXPECT_EQ(offset, Vector2(10, 5));
}

TEST_F(PanZoomTest, OnlyTheSecondaryButtonOrAFingerPans) {
    Send(Pointer(GuiEventKind::Press, 0, {50, 50}));
    Send(Pointer(GuiEventKind::Drag, 0, {60, 50}, {10, 0}));
    Send(Pointer(GuiEventKind::Release, 0, {60, 50}));
    EXPECT_EQ(offset, Vector2(10, 5)) << "a primary drag pans nothing";

    // The drag's delta is added to the offset unscaled: (10 + 10, 5 - 3) = (20, 2).
    Send(Pointer(GuiEventKind::Press, 1, {50, 50}));
    Send(Pointer(GuiEventKind::Drag, 1, {60, 47}, {10, -3}));
    Send(Pointer(GuiEventKind::Release, 1, {60, 47}));
    EXPECT_EQ(offset, Vector2(20, 2));
    EXPECT_EQ(Gui::Captured(), 0);

    // A finger arrives as button 0, like the primary mouse button, so only the touch flag lets it
    // pan. This part starts from the offset left above: 20 - 5 = 15.
    Send(Pointer(GuiEventKind::Press, 0, {50, 50}, {}, true));
    Send(Pointer(GuiEventKind::Drag, 0, {45, 50}, {-5, 0}, true));
    Send(Pointer(GuiEventKind::Release, 0, {45, 50}, {}, true));
    EXPECT_EQ(offset, Vector2(15, 2));
}

TEST_F(PanZoomTest, APressOutsideTheAreaTakesNoHold) {
    // The area ends at x 200, so this press misses it, and the drag that follows has no hold to
    // act on.
    Send(Pointer(GuiEventKind::Press, 1, {300, 50}));
    EXPECT_EQ(Gui::Captured(), 0);
    Send(Pointer(GuiEventKind::Drag, 1, {310, 50}, {10, 0}));
    EXPECT_EQ(offset, Vector2(10, 5));
}

TEST_F(PanZoomTest, APinchZoomsAboutItsMiddle) {
    const Vector2 middle(100, 50);
    const Vector2 under = (middle - offset) / scale;
    // The factor multiplies the scale directly, 2 * 1.5 = 3, without the wheel's fixed step.
    Send({.kind = GuiEventKind::Pinch, .position = middle, .factor = 1.5f, .touch = true});
    EXPECT_FLOAT_EQ(scale, 3);
    EXPECT_NEAR(((middle - offset) / scale).x, under.x, 1e-4);
}

TEST_F(PanZoomTest, TheMatrixFormKeepsTheViewInOneMatrix) {
    Matrix4x4 view = MatrixUtils::Create(10, 5, 2, 2);
    // One matrix carries both parts of the state: its translation is the offset and both of its
    // axes hold the scale. The same notch sent through the other form must give an identical
    // result.
    Gui::RunEvent(Wheel({120, 40}, -1), [&] { GUIExts::DrawTexture(AREA, AREA, nullptr, view); });
    Send(Wheel({120, 40}, -1));  // the same notch through the first form
    EXPECT_EQ(view, MatrixUtils::Create(offset.x, offset.y, scale, scale));
}

TEST(EventExtsTest, KindsAndButtons) {
    const GuiEvent down{.kind = GuiEventKind::Press, .button = 1};
    // Without a button argument a press of any button counts, here button 1; with one, the numbers
    // must agree.
    EXPECT_TRUE(EventExts::IsMouseDown(down));
    EXPECT_TRUE(EventExts::IsMouseDown(down, 1));
    EXPECT_FALSE(EventExts::IsMouseDown(down, 0));
    EXPECT_FALSE(EventExts::IsMouseDrag(down));
    EXPECT_TRUE(EventExts::IsMouseUp({.kind = GuiEventKind::Release}, 0));
    EXPECT_TRUE(EventExts::IsScrollWheel({.kind = GuiEventKind::Wheel}));
}

}  // namespace
}  // namespace engine

/*
 * Checks how the block inventory arranges its previews and tabs and which kind a press selects.
 * The fixture resets the GUI and draws the grid in a paint pass or a press event. The tests then
 * count or compare the rectangles that the GUI recorded for its controls, while the number of tabs
 * per row is asked for directly, without drawing.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/gui/gui.h"
#include "game/screens/inventory_gui.h"
#include "support/shipped_kinds.h"
#include "world/block.h"

namespace voxisle {
namespace {

class InventoryGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Gui::Reset();
        engine::Gui::SetScale(1);
        engine::Gui::SetScreenSize({1100, 2000});
        kinds = test::ShippedKinds();
        // The tests slice up to 23 kinds off the front of the list, and a shorter list would make
        // those iterators run past its end. A fatal failure here keeps the test body from running.
        ASSERT_GE(kinds.size(), 23u);
    }
    void TearDown() override { engine::Gui::Reset(); }

    // Draws the grid once and returns the rectangles of the drawn previews, in drawing order.
    std::vector<engine::Rect> Previews(const std::vector<Block*>& blocks, float width = 1100) {
        engine::Vector2 scroll(0.0f);
        engine::Gui::RunPaint([&] {
            engine::Gui::OpenRegion({0, 0, width, 2000});
            InventoryGUI::DrawBlockSet(blocks, scroll, nullptr, width);
            engine::Gui::CloseRegion();
        });
        const std::vector<engine::Rect>& drawn = engine::Gui::ControlRects();
        if (drawn.empty()) return {};
        // The view's own rectangle is dropped, so index 0 is the first cell and the size equals
        // the number of cells drawn.
        return {drawn.begin() + 1, drawn.end()};  // the first is the scrolling view itself
    }

    Block* Click(const std::vector<Block*>& blocks, engine::Vector2 at, Block* selected) {
        engine::Vector2 scroll(0.0f);
        // The press goes through the same region and width as a default Previews() call, so a
        // point taken from a rectangle found there hits the same cell here.
        engine::Gui::RunEvent({.kind = engine::GuiEventKind::Press, .position = at}, [&] {
            engine::Gui::OpenRegion({0, 0, 1100, 2000});
            selected = InventoryGUI::DrawBlockSet(blocks, scroll, selected, 1100);
            engine::Gui::CloseRegion();
        });
        return selected;
    }

    std::vector<Block*> kinds;
};

TEST_F(InventoryGridTest, TwentyThreeKindsFillThreeRowsOfTen) {
    const std::vector<Block*> tab(kinds.begin(), kinds.begin() + 23);
    // The top edge is the key, so previews count as one row only when their y is exactly equal.
    // The map sorts by y, which puts the topmost row first.
    std::map<float, int> perRow;
    for (const engine::Rect& r : Previews(tab)) ++perRow[r.y];
    ASSERT_EQ(perRow.size(), 3u);
    auto row = perRow.begin();
    EXPECT_EQ((row++)->second, 10);
    EXPECT_EQ((row++)->second, 10);
    EXPECT_EQ(row->second, 3);
}

TEST_F(InventoryGridTest, ARowHoldsAsManyAsTheWidthFitsAndAtLeastFour) {
    struct Case {
        float width, scale;
        int columns;
    };
    // The last: a phone held upright (720 wide at scale 3), whose window is 576 across.
    for (const Case c : {Case{1100, 1, 10}, Case{2000, 1, 19}, Case{300, 1, 4}, Case{150, 1, 4},
                         Case{576, 3, 4}, Case{2000, 2, 9}}) {
        engine::Gui::SetScale(c.scale);
        engine::Gui::SetScreenSize({c.width, 2000});
        const std::vector<Block*> tab(kinds.begin(), kinds.begin() + 23);
        std::map<float, int> perRow;
        for (const engine::Rect& r : Previews(tab, c.width)) {
            ++perRow[r.y];
            EXPECT_LE(r.XMax(), c.width - engine::Gui::Theme().scrollBar + 0.01f)
                << c.width << " at " << c.scale << ": cut off";
        }
        ASSERT_FALSE(perRow.empty());
        EXPECT_EQ(perRow.begin()->second, c.columns) << c.width << " at " << c.scale;
        // Division rounded up: with 10 columns (23 + 9) / 10 gives 3 rows, with 19 columns 41 / 19
        // gives 2.
        EXPECT_EQ(perRow.size(), static_cast<std::size_t>((23 + c.columns - 1) / c.columns));
    }
}

TEST_F(InventoryGridTest, TabsThatDoNotFitSideBySideGoOnInEvenRows) {
    const std::vector<std::string> labels{"All", "Building", "Decor", "Nature"};
    const float widest = engine::Gui::Measure(engine::Gui::Theme().tab, "Building").x;
    struct Case {
        float width;
        int perRow;
    };
    // At 3.5 times the widest label three tabs would fit, but four tabs would then split 3 and 1,
    // so the answer is 2. A width too small for one tab still gives 1, never 0.
    for (const Case c : {Case{10000, 4}, Case{widest * 3.5f, 2}, Case{widest * 2.5f, 2},
                         Case{widest * 1.5f, 1}, Case{1, 1}}) {
        EXPECT_EQ(InventoryGUI::TabsPerRow(labels, c.width), c.perRow) << c.width;
    }
}

TEST_F(InventoryGridTest, TheCataloguesEmptyFirstIdIsSkipped) {
    std::vector<Block*> catalogue{nullptr};
    catalogue.insert(catalogue.end(), kinds.begin(), kinds.begin() + 12);
    const std::vector<engine::Rect> rects = Previews(catalogue);
    ASSERT_EQ(rects.size(), 12u);
    const std::vector<Block*> plain(kinds.begin(), kinds.begin() + 12);
    // Whole rectangles are compared, so the null entry may not leave a gap or shift the cells
    // after it.
    EXPECT_EQ(Previews(plain)[0], rects[0]) << "id 1 takes the first cell";
}

TEST_F(InventoryGridTest, ClickingTheSelectedKindAgainKeepsIt) {
    const std::vector<Block*> tab(kinds.begin(), kinds.begin() + 5);
    const engine::Rect third = Previews(tab)[2];
    const engine::Vector2 centre(third.x + third.width / 2, third.y + third.height / 2);
    Block* picked = Click(tab, centre, nullptr);
    EXPECT_EQ(picked, tab[2]);
    // The kind is passed in as already selected: a press that toggled would return null here.
    EXPECT_EQ(Click(tab, centre, picked), tab[2]);
    EXPECT_EQ(Click(tab, {-10, -10}, picked), tab[2]) << "a press elsewhere keeps it too";
}

}  // namespace
}  // namespace voxisle

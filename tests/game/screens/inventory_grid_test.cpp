/*
 * Draws the inventory's block grid through the GUI and checks its layout, its handling of a null
 * entry and how it keeps a selection. Previews paints the grid and reads back where each cell
 * landed; Click then sends a press through the same region at the same zero scroll, so a measured
 * rectangle is also where the press lands. GUI state is static, so each test starts from a reset
 * with a fixed scale and screen size, which gives ten cells to a row.
 */
#include <gtest/gtest.h>

#include <map>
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
        // Tests take up to 23 entries from the front of this list; a fatal failure here keeps the
        // test body from reading past its end.
        ASSERT_GE(kinds.size(), 23u);
    }
    void TearDown() override { engine::Gui::Reset(); }

    // Draws the grid once and returns the rectangles of the drawn previews, in drawing order.
    std::vector<engine::Rect> Previews(const std::vector<Block*>& blocks) {
        engine::Vector2 scroll(0.0f);
        engine::Gui::RunPaint([&] {
            engine::Gui::OpenRegion({0, 0, 1100, 2000});
            InventoryGUI::DrawBlockSet(blocks, scroll, nullptr);
            engine::Gui::CloseRegion();
        });
        const std::vector<engine::Rect>& drawn = engine::Gui::ControlRects();
        // Without a drawn control, begin() + 1 below would step past the end.
        if (drawn.empty()) return {};
        return {drawn.begin() + 1, drawn.end()};  // the first is the scrolling view itself
    }

    // Returns the selection as the grid leaves it after one press at the given point; passing the
    // current selection in lets a test see whether it is kept.
    Block* Click(const std::vector<Block*>& blocks, engine::Vector2 at, Block* selected) {
        engine::Vector2 scroll(0.0f);
        engine::Gui::RunEvent({.kind = engine::GuiEventKind::Press, .position = at}, [&] {
            engine::Gui::OpenRegion({0, 0, 1100, 2000});
            selected = InventoryGUI::DrawBlockSet(blocks, scroll, selected);
            engine::Gui::CloseRegion();
        });
        return selected;
    }

    std::vector<Block*> kinds;
};

TEST_F(InventoryGridTest, TwentyThreeKindsFillThreeRowsOfTen) {
    const std::vector<Block*> tab(kinds.begin(), kinds.begin() + 23);
    std::map<float, int> perRow;
    // Cells of one row share the same y, and the map sorts by it, so rows come out top to bottom:
    // 23 = 10 + 10 + 3.
    for (const engine::Rect& r : Previews(tab)) ++perRow[r.y];
    ASSERT_EQ(perRow.size(), 3u);
    auto row = perRow.begin();
    EXPECT_EQ((row++)->second, 10);
    EXPECT_EQ((row++)->second, 10);
    EXPECT_EQ(row->second, 3);
}

TEST_F(InventoryGridTest, TheCataloguesEmptyFirstIdIsSkipped) {
    std::vector<Block*> catalogue{nullptr};
    catalogue.insert(catalogue.end(), kinds.begin(), kinds.begin() + 12);
    const std::vector<engine::Rect> rects = Previews(catalogue);
    ASSERT_EQ(rects.size(), 12u);
    const std::vector<Block*> plain(kinds.begin(), kinds.begin() + 12);
    // The null entry must use up no cell: 13 entries give 12 previews, and the first lies where it
    // would without the null.
    EXPECT_EQ(Previews(plain)[0], rects[0]) << "id 1 takes the first cell";
}

TEST_F(InventoryGridTest, ClickingTheSelectedKindAgainKeepsIt) {
    const std::vector<Block*> tab(kinds.begin(), kinds.begin() + 5);
    const engine::Rect third = Previews(tab)[2];
    const engine::Vector2 centre(third.x + third.width / 2, third.y + third.height / 2);
    Block* picked = Click(tab, centre, nullptr);
    EXPECT_EQ(picked, tab[2]);
    // A second press on the same cell must not toggle the selection off.
    EXPECT_EQ(Click(tab, centre, picked), tab[2]);
    EXPECT_EQ(Click(tab, {-10, -10}, picked), tab[2]) << "a press elsewhere keeps it too";
}

}  // namespace
}  // namespace voxisle

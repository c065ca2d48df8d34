#include <gtest/gtest.h>

#include <vector>

#include "engine/gui/gui.h"
#include "engine/gui/gui_scopes.h"

namespace engine {
namespace {

class GuiLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        Gui::Reset();
        Gui::SetScale(1);
        Gui::SetScreenSize({1000, 500});
    }
    void TearDown() override { Gui::Reset(); }

    // Runs `draw` for a measuring and a drawing pass and returns the rectangles it reserved in
    // the drawing pass.
    template <typename Draw>
    std::vector<Rect> Reserved(Draw draw) {
        std::vector<Rect> rects;
        Gui::RunPaint([&] {
            // Emptied on each pass, or the measuring pass's rectangles would stay in front of the
            // final ones and the size checks would fail.
            rects.clear();
            draw(rects);
        });
        return rects;
    }
};

TEST_F(GuiLayoutTest, SpringsPlaceContentsAtStartCentreOrEnd) {
    struct Case {
        int before, after;
        float x, y;  // of a 100 x 50 entry in a 1000 x 500 region
    };
    // The springs share the space left over: 1000 - 100 = 900 and 500 - 50 = 450, so equal springs
    // put 450 and 225 before the entry, and a lone spring takes all of it.
    for (const Case& c : {Case{1, 1, 450, 225}, Case{0, 1, 0, 0}, Case{1, 0, 900, 450}}) {
        const std::vector<Rect> rects = Reserved([&](std::vector<Rect>& out) {
            AreaLayout area({0, 0, 1000, 500});
            HorizontalLayout row(c.before, c.after);
            VerticalLayout column(c.before, c.after);
            out.push_back(Gui::Reserve({100, 50}, Sizing::Natural()));
        });
        ASSERT_EQ(rects.size(), 1u);
        EXPECT_EQ(rects[0], (Rect{c.x, c.y, 100, 50})) << c.before << " " << c.after;
    }
}

TEST_F(GuiLayoutTest, StretchingEntriesShareAColumnsWidthAndFixedOnesKeepTheirs) {
    const std::vector<Rect> rects = Reserved([](std::vector<Rect>& out) {
        AreaLayout area({10, 20, 400, 300});
        out.push_back(Gui::Reserve({50, 40}, Sizing::Stretch(true, false)));
        out.push_back(Gui::Reserve({50, 40}, Sizing::Fixed(120, 30)));
        HorizontalLayout row(0, 0);
        out.push_back(Gui::Reserve({10, 10}, Sizing::Square()));
        out.push_back(Gui::Reserve({10, 10}, Sizing::Square()));
    });
    ASSERT_EQ(rects.size(), 4u);
    const float gap = Gui::Theme().spacing;
    EXPECT_EQ(rects[0], (Rect{10, 20, 400, 40}));
    // A fixed entry ignores its 50 x 40 content and does not widen to the column.
    EXPECT_EQ(rects[1], (Rect{10, 20 + 40 + gap, 120, 30}));
    // One gap lies between the two squares, so it comes off the 400 before halving.
    const float cell = (400 - gap) / 2;  // two squares share the row
    EXPECT_FLOAT_EQ(rects[2].width, cell);
    EXPECT_FLOAT_EQ(rects[2].height, cell);
    EXPECT_FLOAT_EQ(rects[3].x, 10 + cell + gap);
}

// What a region holds keeps within it: a column's entries are no wider than the column, and a
// row too narrow for its entries takes the width from those without a fixed one, in proportion.
TEST_F(GuiLayoutTest, ContentsWiderThanTheRegionKeepWithinIt) {
    const std::vector<Rect> rects = Reserved([](std::vector<Rect>& out) {
        AreaLayout area({0, 0, 400, 300});
        out.push_back(Gui::Reserve({600, 40}, Sizing::Natural()));
        out.push_back(Gui::Reserve({600, 40}, Sizing::Stretch(true, false)));
        HorizontalLayout row(0, 0);
        out.push_back(Gui::Reserve({300, 40}, Sizing::Natural()));
        out.push_back(Gui::Reserve({50, 40}, Sizing::Fixed(50, 40)));
        out.push_back(Gui::Reserve({150, 40}, Sizing::Natural()));
    });
    ASSERT_EQ(rects.size(), 5u);
    EXPECT_EQ(rects[0].width, 400);
    EXPECT_EQ(rects[1].width, 400);
    const float gap = Gui::Theme().spacing;
    const float room = 400 - 50 - 2 * gap;  // what the two natural entries share
    EXPECT_FLOAT_EQ(rects[2].width, room * 2 / 3);
    EXPECT_EQ(rects[3].width, 50);
    EXPECT_FLOAT_EQ(rects[4].width, room / 3);
    EXPECT_FLOAT_EQ(rects[4].XMax(), 400);
}

}  // namespace
}  // namespace engine

// The hotbar as a value: stepping the selection, and the kinds kept as names.

#include "player/hotbar.h"

#include <gtest/gtest.h>

#include "player_world.h"

namespace voxisle {
namespace {

TEST(HotbarTest, StepsWrapRoundTheNineAndSelectIgnoresOtherSlots) {
    struct Case {
        int from, steps, to;
    };
    // Steps may go round more than once and either way: 4 - 13 = -9 lands on 0, and 1 - 20 = -19
    // on 8. A bare % would leave -1 for the latter.
    for (const Case c : {Case{0, 1, 1}, Case{8, 1, 0}, Case{0, -1, 8}, Case{4, -13, 0},
                         Case{2, 18, 2}, Case{3, 0, 3}, Case{1, -20, 8}}) {
        Hotbar hotbar;
        hotbar.Select(c.from);
        hotbar.Step(c.steps);
        EXPECT_EQ(hotbar.SelectedSlot(), c.to) << c.from << " stepped " << c.steps;
    }
    // Slot 4 is selected first because it tells ignoring apart from clamping or wrapping, which
    // would end on 0, 1 or 8.
    for (const int slot : {-1, 9, 100}) {
        Hotbar hotbar;
        hotbar.Select(4);
        hotbar.Select(slot);
        EXPECT_EQ(hotbar.SelectedSlot(), 4) << "slot " << slot;
    }
}

TEST(HotbarTest, TheKitNamesShippedKindsAndPutFillsTheSelectedSlotOnly) {
    test::PlayerWorld world;
    Hotbar hotbar = Hotbar::Kit();
    for (int slot = 0; slot < Hotbar::SLOTS; ++slot) {
        // Asserted rather than expected, since the next line dereferences the kind.
        ASSERT_NE(hotbar.Slot(slot), nullptr) << Hotbar::KIT[static_cast<std::size_t>(slot)];
        EXPECT_EQ(hotbar.Slot(slot)->name, Hotbar::KIT[static_cast<std::size_t>(slot)]);
    }
    EXPECT_EQ(hotbar.SelectedSlot(), 0);
    // Slot 5 has a neighbour on each side, and both are checked below to still hold the kit's
    // kinds.
    hotbar.Select(5);
    hotbar.Put(world.Kind("Lantern"));
    EXPECT_EQ(hotbar.Selected(), world.Kind("Lantern"));
    EXPECT_EQ(hotbar.Slot(4), world.Kind(Hotbar::KIT[4]));
    EXPECT_EQ(hotbar.Slot(6), world.Kind(Hotbar::KIT[6]));
}

// What a preference from another catalogue, or written by hand, comes back as.
TEST(HotbarTest, ThePreferenceRoundTripsAndAnUnknownNameTakesTheKitsKind) {
    test::PlayerWorld world;
    Hotbar changed = Hotbar::Kit();
    changed.Select(2);
    changed.Put(world.Kind("Cactus"));
    changed.Select(8);
    changed.Put(world.Kind("Water"));
    // The selection is not part of the comparison: slot 8 is selected in the changed hotbar, while
    // one read from a preference starts at slot 0.
    EXPECT_TRUE(Hotbar::FromPref(changed.ToPref()).SameKinds(changed)) << changed.ToPref();
    EXPECT_EQ(Hotbar::FromNames(changed.Names()).Names(), changed.Names());

    const auto kit = [](std::size_t slot) { return std::string(Hotbar::KIT[slot]); };
    struct Case {
        const char* pref;
        std::vector<std::string> names;
    };
    // Each comma-separated place stands for one slot, matched without regard to case. An empty,
    // unknown or absent name leaves that slot with the kit's kind, so "flower,,Nonsense,Door"
    // changes slots 0 and 3 only. Names past the ninth are dropped, and a semicolon does not
    // separate, so "Brick;Glass" is a single unknown name.
    const Case cases[] = {
        {"", Hotbar::Kit().Names()},
        {"flower,,Nonsense,Door",
         {"Flower", kit(1), kit(2), "Door", kit(4), kit(5), kit(6), kit(7), kit(8)}},
        {"Sand,Sand,Sand,Sand,Sand,Sand,Sand,Sand,Sand,Cactus,Cactus",
         std::vector<std::string>(Hotbar::SLOTS, "Sand")},
        {",,,,,,,,Ice", {kit(0), kit(1), kit(2), kit(3), kit(4), kit(5), kit(6), kit(7), "Ice"}},
        {"Brick;Glass", Hotbar::Kit().Names()},
    };
    for (const Case& c : cases) {
        const Hotbar hotbar = Hotbar::FromPref(c.pref);
        EXPECT_EQ(hotbar.Names(), c.names) << "\"" << c.pref << "\"";
        EXPECT_EQ(hotbar.SelectedSlot(), 0);
    }
}

}  // namespace
}  // namespace voxisle

/*
 * These tests cover the two-byte cell: an id byte naming a kind and a data byte holding direction
 * and door bits. Packing and bit edits work on the cell alone, whereas queries such as opacity or
 * glow look the id up in the installed catalogue and so need a test world first.
 */
#include "world/data_block.h"

#include <gtest/gtest.h>

#include "support/test_world.h"

namespace voxisle {
namespace {

TEST(DataBlockTest, IsTwoBytesWithTheIdFirst) {
    DataBlock cell(7, 9);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&cell);
    EXPECT_EQ(bytes[0], 7);
    EXPECT_EQ(bytes[1], 9);
    EXPECT_EQ(DataBlock::Unpack(cell.Pack()), cell);
}

// 300 is 256 + 44, and the ninth bit does not fit in the byte.
TEST(DataBlockTest, IdKeepsItsLowEightBits) { EXPECT_EQ(DataBlock(300, 0).blockID, 44); }

TEST(DataBlockTest, DirectionAndDoorBitsShareTheDataByte) {
    DataBlock cell(nullptr, BlockDirection::Right);
    EXPECT_EQ(cell.data, 2);
    cell.SetBit(8, true);
    EXPECT_EQ(cell.data, 10);
    EXPECT_EQ(cell.GetDirection(), BlockDirection::Right);
    EXPECT_TRUE(cell.GetBit(8));
    EXPECT_FALSE(cell.GetBit(8 | 16));  // every bit of the mask must be set
    // Toggling flips each masked bit by itself: 10 is 8 + 2, so flipping 8 and 16 drops the 8,
    // adds the 16 and leaves 18.
    cell.ToggleBit(16 | 8);
    EXPECT_EQ(cell.data, 18);
    cell.SetBit(16, false);
    EXPECT_EQ(cell.data, 2);
    cell.SetBit(8, true);
    cell.SetDirection(BlockDirection::Left);  // the whole byte: door bits are gone
    EXPECT_EQ(cell.data, 3);
}

TEST(DataBlockTest, CatalogueQueriesFollowTheKind) {
    test::TestWorld world;
    struct Case {
        const char* what;
        DataBlock cell;
        bool empty, alpha, solid, fluid;
        int glow, opaque;
        const char* text;
    };
    // The cells carry only ids, so the world that numbers the kinds has to exist before this table
    // is built. The lamp also has a direction, which must not disturb any lookup.
    const Case cases[] = {
        {"empty", DataBlock(), true, true, false, false, 0, 1, "Null"},
        {"opaque cube", DataBlock(&world.stone), false, false, true, false, 0, 15, "Stone"},
        {"see-through", DataBlock(&world.glass), false, true, true, false, 0, 1, "Glass"},
        {"fluid", DataBlock(&world.water), false, true, false, true, 0, 2, "Water"},
        {"glowing", DataBlock(&world.lamp, BlockDirection::Left), false, false, true, false, 15, 15,
         "Lamp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.cell.IsEmpty(), c.empty);
        EXPECT_EQ(c.cell.IsAlpha(), c.alpha);
        EXPECT_EQ(c.cell.IsSolid(), c.solid);
        EXPECT_EQ(c.cell.IsFluid(), c.fluid);
        EXPECT_EQ(c.cell.GetGlow(), c.glow);
        EXPECT_EQ(c.cell.GetOpaque(), c.opaque);
        EXPECT_EQ(c.cell.ToString(), c.text);
    }
}

TEST(DataBlockTest, KindPropertyChangesOnlyTheId) {
    test::TestWorld world;
    DataBlock cell(&world.stone, BlockDirection::Backward);
    EXPECT_EQ(cell.GetBlock(), &world.stone);
    // Changing the kind leaves the data byte alone, so the new block faces the same way.
    cell.SetBlock(&world.water);
    EXPECT_EQ(cell.GetBlock(), &world.water);
    EXPECT_EQ(cell.GetDirection(), BlockDirection::Backward);
    // A null kind is stored as id 0, the empty cell.
    cell.SetBlock(nullptr);
    EXPECT_TRUE(cell.IsEmpty());
    EXPECT_EQ(cell.GetBlock(), nullptr);
}

}  // namespace
}  // namespace voxisle

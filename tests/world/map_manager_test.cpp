#include "world/map_manager.h"

#include <gtest/gtest.h>

#include <deque>

#include "support/test_world.h"

namespace voxisle {
namespace {

using test::TestKind;

TEST(MapManagerTest, InstallNumbersKindsAcrossSetsAndFillsTheTables) {
    test::TestWorld world;
    TestKind<Block> a("A", false), b("B", true), c("C", false);
    TestKind<FluidBlock> d("D", true);
    TestKind<Block> e("E", false);
    BlockSet first("First", {&a, &b, &c});
    BlockSet second("Second", {&d, nullptr, &e});
    MapManager* manager = MapManager::instance();
    manager->SetBlockSet({&first, &second});

    const std::vector<Block*> expected{nullptr, &a, &b, &c, &d, nullptr, &e};
    EXPECT_EQ(MapManager::blocks, expected);
    EXPECT_EQ(a.blockID, 1);
    EXPECT_EQ(d.blockID, 4);
    EXPECT_EQ(e.blockID, 6);
    EXPECT_EQ(MapManager::transparencyTable,
              (std::vector<bool>{true, false, true, false, true, true, false}));
    EXPECT_EQ(MapManager::opaqueTable, (std::vector<int>{1, 15, 1, 15, 2, 1, 15}));
}

TEST(MapManagerTest, KindListedTwiceKeepsItsLastIdButIsFoundFirst) {
    test::TestWorld world;
    TestKind<Block> grass("Grass", false), other("Other", false);
    BlockSet first("First", {&grass}), second("Second", {&other, &grass});
    MapManager::instance()->SetBlockSet({&first, &second});
    EXPECT_EQ(grass.blockID, 3);
    EXPECT_EQ(MapManager::FindBlock("grass"), &grass);
    EXPECT_EQ(MapManager::FindBlock("GRASS"), MapManager::blocks[1]);
    EXPECT_EQ(MapManager::FindBlock("gras"), nullptr);
}

TEST(MapManagerTest, FindBlockOfAKindSkipsOtherKinds) {
    test::TestWorld world;
    TestKind<Block> solidWater("Water", false);
    BlockSet set("Set", {&solidWater, &world.water});
    MapManager::instance()->SetBlockSet({&set});
    EXPECT_EQ(MapManager::FindBlock("water"), &solidWater);
    EXPECT_EQ(MapManager::FindBlock<FluidBlock>("water"), &world.water);
    EXPECT_EQ(MapManager::FindBlock<FluidBlock>("Stone"), nullptr);
}

TEST(MapManagerTest, RejectsMoreKindsThanACellCanName) {
    test::TestWorld world;
    std::deque<TestKind<Block>> kinds;
    BlockSet big;
    for (int i = 0; i < 256; ++i) big.GetBlocks().push_back(&kinds.emplace_back("K", false));
    EXPECT_THROW(MapManager::instance()->SetBlockSet({&big}), std::length_error);
    big.GetBlocks().pop_back();
    EXPECT_NO_THROW(MapManager::instance()->SetBlockSet({&big}));
    EXPECT_EQ(MapManager::blocks.size(), 256u);
    EXPECT_THROW(MapManager::instance()->SetBlockSet({nullptr}), std::invalid_argument);
}

TEST(MapManagerTest, DestroyForgetsTheCatalogue) {
    test::TestWorld world;
    MapManager::instance()->Destroy();
    EXPECT_EQ(MapManager::instance(), nullptr);
    EXPECT_TRUE(MapManager::blocks.empty());
    EXPECT_EQ(MapManager::FindBlock("Stone"), nullptr);
}

}  // namespace
}  // namespace voxisle

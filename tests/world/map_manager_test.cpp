/*
 * Installs small catalogues through MapManager and reads back what the install wrote: ids on kinds
 * and faces, the static lists of blocks, tiles and materials, and the per-id tables. Each case
 * makes a TestWorld first, because that creates the manager and installs a first catalogue, which
 * the case then replaces or destroys. The lists and tables are static, so they can still be read
 * after a failed install or after the manager is gone.
 */
#include "world/map_manager.h"

#include <gtest/gtest.h>

#include <deque>

#include "blocks/cube_family_block.h"
#include "engine/render/material.h"
#include "support/test_faces.h"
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

    // Id 0 is the empty cell, and numbering runs on from one set to the next. The null entry in
    // the second set still takes id 5, so e gets 6 and not 5.
    const std::vector<Block*> expected{nullptr, &a, &b, &c, &d, nullptr, &e};
    EXPECT_EQ(std::vector<Block*>(MapManager::blocks.begin(), MapManager::blocks.end()), expected);
    EXPECT_EQ(a.blockID, 1);
    EXPECT_EQ(d.blockID, 4);
    EXPECT_EQ(e.blockID, 6);
    const auto head = [](const CatalogueTables::Flags& table) {
        return std::vector<int>(table.begin(), table.begin() + 7);
    };
    EXPECT_EQ(head(CatalogueTables::alpha), (std::vector<int>{1, 0, 1, 0, 1, 1, 0}));
    // Opaque kinds stop light with 15, the see-through fluid costs 2, and the see-through block
    // costs 1, as do the empty cell and the gap.
    EXPECT_EQ(head(CatalogueTables::opacity), (std::vector<int>{1, 15, 1, 15, 2, 1, 15}));
    EXPECT_EQ(head(CatalogueTables::fluid), (std::vector<int>{0, 0, 0, 0, 1, 0, 0}));
    // The mesher draws by the shape each kind answered at install; gaps draw nothing.
    for (int id : {0, 1, 2, 3, 5, 6}) {
        EXPECT_EQ(CatalogueTables::shapes[id].shapeClass, ShapeClass::Other) << id;
    }
    EXPECT_EQ(CatalogueTables::shapes[4].shapeClass, d.GetKindShape().shapeClass);
    // The entry points at the fluid kind itself, so the kind must outlive the catalogue.
    EXPECT_EQ(CatalogueTables::shapes[4].fluid, &d);
    // Every id a cell can hold beyond the installed kinds reads as the empty cell.
    for (int id = 7; id < 256; ++id) {
        // Builds the cell from a raw id, as no installed kind has these ids.
        const DataBlock cell(id, 0);
        EXPECT_EQ(cell.GetBlock(), nullptr);
        EXPECT_TRUE(cell.IsAlpha());
        EXPECT_FALSE(cell.IsSolid());
        EXPECT_FALSE(cell.IsFluid());
        EXPECT_EQ(cell.GetOpaque(), 1);
        EXPECT_EQ(cell.GetGlow(), 0);
        EXPECT_EQ(cell.ToString(), "Null");
    }
}

TEST(MapManagerTest, InstallNumbersFacesByDistinctRectangleAndFillsTheFenceTable) {
    test::TestWorld world;
    test::TestMaterials materials;
    CubeBlock a, b;
    test::SetFaces(a, &materials.opaque);  // cells 0 ... 5
    test::SetFaces(b, &materials.seeThrough);
    b.front = test::MakeFace(&materials.opaque, 9);  // one rectangle of its own, the rest shared
    TestKind<Block> plain("Plain", false);
    BlockSet set("Set", {&a, &b, &plain});
    MapManager::instance()->SetBlockSet({&set});

    std::vector<engine::Rect> expected;
    for (int cell = 0; cell < 6; ++cell) expected.push_back(test::FaceRect(cell));
    expected.push_back(test::FaceRect(9));
    // Tiles are numbered in order of first appearance: a brings cells 0 to 5 as tiles 0 to 5, and
    // b adds only cell 9, as tile 6.
    EXPECT_EQ(MapManager::tiles, expected);
    EXPECT_EQ(a.front->tile, 0);
    EXPECT_EQ(a.bottom->tile, 5);
    EXPECT_EQ(b.front->tile, 6);
    EXPECT_EQ(b.back->tile, 1);  // the same rectangle as a's back, in another material
    const std::vector<int> fences(CatalogueTables::takesFenceBars.begin(),
                                  CatalogueTables::takesFenceBars.begin() + 5);
    // Both cubes take fence bars, the see-through one included; the empty cell, the plain kind and
    // the unused id 4 do not.
    EXPECT_EQ(fences, (std::vector<int>{0, 1, 1, 0, 0}));
}

TEST(MapManagerTest, KindListedTwiceKeepsItsLastIdButIsFoundFirst) {
    test::TestWorld world;
    TestKind<Block> grass("Grass", false), other("Other", false);
    BlockSet first("First", {&grass}), second("Second", {&other, &grass});
    MapManager::instance()->SetBlockSet({&first, &second});
    // The kind sits at ids 1 and 3, and the later numbering overwrites the earlier one on the
    // kind.
    EXPECT_EQ(grass.blockID, 3);
    EXPECT_EQ(MapManager::FindBlock("grass"), &grass);
    // Lookup ignores case but needs the whole name, so the shortened name below finds nothing.
    EXPECT_EQ(MapManager::FindBlock("GRASS"), MapManager::blocks[1]);
    EXPECT_EQ(MapManager::FindBlock("gras"), nullptr);
}

TEST(MapManagerTest, FindBlockOfAKindSkipsOtherKinds) {
    test::TestWorld world;
    TestKind<Block> solidWater("Water", false);
    BlockSet set("Set", {&solidWater, &world.water});
    MapManager::instance()->SetBlockSet({&set});
    EXPECT_EQ(MapManager::FindBlock("water"), &solidWater);
    // The solid kind of the same name comes first in the set, so the search has to go on past a
    // name match of the wrong type.
    EXPECT_EQ(MapManager::FindBlock<FluidBlock>("water"), &world.water);
    EXPECT_EQ(MapManager::FindBlock<FluidBlock>("Stone"), nullptr);
}

TEST(MapManagerTest, RejectsMoreKindsThanACellCanName) {
    test::TestWorld world;
    std::deque<TestKind<Block>> kinds;
    BlockSet big;
    // A deque keeps its elements in place as it grows, so the pointers stored in the set stay
    // valid.
    for (int i = 0; i < 256; ++i) big.GetBlocks().push_back(&kinds.emplace_back("K", false));
    EXPECT_THROW(MapManager::instance()->SetBlockSet({&big}), std::length_error);
    // With 255 kinds the ids 1 to 255 are used, and together with the empty cell that makes 256
    // entries.
    big.GetBlocks().pop_back();
    EXPECT_NO_THROW(MapManager::instance()->SetBlockSet({&big}));
    EXPECT_EQ(MapManager::blocks.size(), 256u);
    EXPECT_THROW(MapManager::instance()->SetBlockSet({nullptr}), std::invalid_argument);
}

TEST(MapManagerTest, FacesSharingAMaterialShareItsId) {
    test::TestWorld world;
    test::TestMaterials materials;
    CubeBlock stone, glass;
    test::SetFaces(stone, &materials.opaque);
    test::SetFaces(glass, &materials.seeThrough);
    glass.bottom->material = &materials.opaque;
    glass.top->material = nullptr;
    BlockSet set("Set", {&stone, &world.water, &glass});
    MapManager::instance()->SetBlockSet({&set});

    // Materials are listed once each in order of first use; the fluid between the cubes adds none.
    EXPECT_EQ(MapManager::materials,
              (std::vector<engine::Material*>{&materials.opaque, &materials.seeThrough}));
    EXPECT_EQ(stone.front->materialID, 0);
    EXPECT_EQ(stone.bottom->materialID, 0);
    EXPECT_EQ(glass.front->materialID, 1);
    // The id follows the material and not the kind: this face shares the stone's material and so
    // its id 0, while the other glass faces have 1.
    EXPECT_EQ(glass.bottom->materialID, 0);
    EXPECT_EQ(glass.top->materialID, -1);  // no material, no id
}

TEST(MapManagerTest, RejectsMoreMaterialsThanAMeshKeepsListsForAndInstallsNothing) {
    test::TestWorld world;
    // One cube per material, so 31 kinds ask for 31 ids, one more than the limit of 30.
    std::deque<engine::Material> table(31);
    std::deque<CubeBlock> kinds;
    BlockSet big("Big", {});
    for (engine::Material& material : table) {
        CubeBlock& cube = kinds.emplace_back();
        test::SetFaces(cube, &material);
        big.GetBlocks().push_back(&cube);
    }
    EXPECT_THROW(MapManager::instance()->SetBlockSet({&big}), std::length_error);
    // The kinds that the test world installed are gone too: a failed install leaves an empty
    // catalogue and does not bring back the previous one.
    EXPECT_TRUE(MapManager::blocks.empty());
    EXPECT_TRUE(MapManager::materials.empty());
    // With nothing installed every id reads as see-through, like the empty cell.
    EXPECT_EQ(CatalogueTables::alpha, CatalogueTables::Filled(1));
    EXPECT_EQ(DataBlock(1, 0).GetBlock(), nullptr);

    big.GetBlocks().pop_back();
    EXPECT_NO_THROW(MapManager::instance()->SetBlockSet({&big}));
    EXPECT_EQ(MapManager::materials.size(), 30u);
    EXPECT_EQ(kinds[29].front->materialID, 29);
}

TEST(MapManagerTest, AKindThatCannotInitialiseLeavesNoCatalogue) {
    test::TestWorld world;
    test::TestMaterials materials;
    CubeBlock broken;
    test::SetFaces(broken, &materials.opaque);
    // Removes a face that a cube must have, which makes its initialisation throw during the
    // install.
    broken.top.reset();
    broken.name = "Broken";
    BlockSet set("Set", {&broken});
    try {
        MapManager::instance()->SetBlockSet({&set});
        FAIL() << "installed a cube without a top";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "block kind \"Broken\" has no top face");
    }
    // The kind had a name and a place in the set, yet neither the list nor the lookup keeps it
    // after the throw.
    EXPECT_TRUE(MapManager::blocks.empty());
    EXPECT_EQ(MapManager::FindBlock("Broken"), nullptr);
}

TEST(MapManagerTest, MaterialsOfAKindComeFromTheCatalogueOrFromTheKind) {
    test::TestWorld world;
    test::TestMaterials materials;
    CubeBlock stone, glass;
    test::SetFaces(stone, &materials.opaque);
    test::SetFaces(glass, &materials.seeThrough);
    glass.top->material = &materials.opaque;
    BlockSet set("Set", {&stone});
    MapManager::instance()->SetBlockSet({&set});
    // The glass is not in the installed set, so its see-through material is absent from the answer
    // although its faces use it.
    EXPECT_EQ(MapManager::GetMaterials(glass),
              std::vector<engine::Material*>{&materials.opaque});  // installed: the table

    MapManager::instance()->Destroy();
    // Without a catalogue the kind's own faces are numbered in declaration order: the front brings
    // the see-through material as 0, and the top adds the opaque one as 1.
    EXPECT_EQ(MapManager::GetMaterials(glass),
              (std::vector<engine::Material*>{&materials.seeThrough, &materials.opaque}));
    EXPECT_TRUE(glass.IsAlpha());  // initialised on the way
    EXPECT_EQ(glass.top->materialID, 1);
}

TEST(MapManagerTest, DestroyForgetsTheCatalogue) {
    test::TestWorld world;
    MapManager::instance()->Destroy();
    // The instance is gone, but the static lookup below still works and finds nothing.
    EXPECT_EQ(MapManager::instance(), nullptr);
    EXPECT_TRUE(MapManager::blocks.empty());
    EXPECT_TRUE(MapManager::materials.empty());
    EXPECT_EQ(MapManager::FindBlock("Stone"), nullptr);
}

}  // namespace
}  // namespace voxisle

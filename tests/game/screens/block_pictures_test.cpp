/*
 * Checks which block kinds get an icon drawn from their mesh and that the drawing shows the kind's
 * own shape. A whole cube of planks is drawn first as the yardstick. Each kind then goes through
 * Provide, and a resulting picture must differ from the cube's in its pixels and cover clearly
 * less of the frame.
 */
#include "game/screens/block_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/shipped_kinds.h"
#include "support/test_world.h"
#include "world/block.h"
#include "world/map_manager.h"

namespace voxisle {
namespace {

Block* Kind(const std::string& name) {
    for (Block* kind : MapManager::blocks) {
        if (kind != nullptr && kind->IsName(name)) return kind;
    }
    return nullptr;
}

// The share of the picture the kind covers.
float Covered(const engine::Texture2D& picture) {
    // Any pixel that is not fully transparent counts as covered. The picture must have pixels, as
    // their number is the divisor.
    const auto count = std::count_if(picture.pixels.begin(), picture.pixels.end(),
                                     [](engine::Color32 c) { return c.a > 0; });
    return static_cast<float>(count) / static_cast<float>(picture.pixels.size());
}

TEST(BlockPicturesTest, KindsWhoseFaceHidesTheirShapeArePicturedFromTheirMeshes) {
    test::TestWorld world;
    test::InstallShippedKinds();
    Block* planks = Kind("Planks");
    ASSERT_NE(planks, nullptr);
    // Drawn directly, since Provide leaves Planks without an icon.
    const engine::Texture2D cube = BlockPictures::Draw(planks->Build(), MapManager::materials);
    EXPECT_GT(Covered(cube), 0.5f) << "a whole cube fills most of the picture";
    struct Case {
        const char* name;
        bool pictured;
    };
    for (const Case c :
         {Case{"Stairs", true}, Case{"Fence", true}, Case{"Stool", true}, Case{"Lantern", true},
          Case{"Planks", false}, Case{"Brick", false}, Case{"Snow", false}}) {
        Block* kind = Kind(c.name);
        ASSERT_NE(kind, nullptr) << c.name;
        // Cleared first, so that an icon found afterwards can only come from Provide.
        kind->icon = nullptr;
        BlockPictures::Provide(*kind);
        ASSERT_EQ(kind->icon != nullptr, c.pictured) << c.name;
        if (!c.pictured) continue;
        const engine::Texture2D& picture = *kind->icon;
        EXPECT_EQ(picture.width, BlockPictures::SIZE);
        EXPECT_GT(Covered(picture), 0.02f) << c.name << " shows something";
        // Not a cube's picture (Stairs and Stool wear the planks, as the cube does).
        EXPECT_NE(picture.pixels, cube.pixels) << c.name;
        // The margin of 0.05 keeps a cube that differs by a few edge pixels from passing as
        // another shape.
        EXPECT_LT(Covered(picture), Covered(cube) - 0.05f) << c.name << " is no whole cube";
        kind->icon = nullptr;
    }
}

}  // namespace
}  // namespace voxisle

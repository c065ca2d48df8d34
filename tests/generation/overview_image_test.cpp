/*
 * Turns a map into a picture seen from above, one pixel per column, and checks both the pixels and
 * the file written from them. Colours are compared channel against channel with a margin, so exact
 * shades may change as long as sea stays blue, sand yellowish, grass green and rock grey.
 */
#include "generation/overview_image.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/png_reader.h"
#include "support/shipped_kinds.h"
#include "support/test_world.h"
#include "world/blocks.h"
#include "world/map_manager.h"

namespace voxisle {
namespace {

// Four columns along x: deep sea, sand, grass with a flower, rock; a fifth is empty.
TEST(OverviewImageTest, ColumnsAreColouredByTheirTopKind) {
    test::TestWorld world;
    test::InstallShippedKinds();
    Map& map = *world.map;
    auto kind = [](const char* name) { return MapManager::FindBlock(name); };
    for (int y = 1; y <= 24; ++y) map.SetBlock(0, y, 0, kind(Blocks::water));
    map.SetBlock(1, 25, 0, kind(Blocks::sand));
    // The topmost cell here is the flower, yet the pixel still has to come out green.
    map.SetBlock(2, 30, 0, kind(Blocks::grass));
    map.SetBlock(2, 31, 0, kind(Blocks::flower));
    map.SetBlock(3, 44, 0, kind(Blocks::rock));
    const std::vector<engine::Color32> pixels = OverviewImage::Render(map, 5, 1);
    ASSERT_EQ(pixels.size(), 5u);
    const engine::Color32 sea = pixels[0], sand = pixels[1], grass = pixels[2], rock = pixels[3];
    EXPECT_GT(sea.b, sea.r + 50);
    EXPECT_GT(sand.r, sand.b + 50);
    EXPECT_GT(grass.g, grass.r + 50);
    EXPECT_LT(std::abs(rock.r - rock.b), 10);
    EXPECT_GT(rock.r, 100);
    // A column without blocks is opaque black, not transparent.
    EXPECT_EQ(pixels[4], (engine::Color32{0, 0, 0, 255}));
}

TEST(OverviewImageTest, WritesAPictureOfTheArea) {
    test::TestWorld world;
    test::InstallShippedKinds();
    const auto file = std::filesystem::temp_directory_path() / "voxisle_overview_test.png";
    // Width and height differ so that swapping them would show.
    OverviewImage::Write(file, *world.map, 20, 10);
    const auto picture = engine::PngReader::Load(file);
    EXPECT_EQ(picture->width, 20);
    EXPECT_EQ(picture->height, 10);
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace voxisle

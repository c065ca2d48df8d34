/*
 * Tests the generator screen's colour table and its noise view without opening a window. Single
 * synthetic events are run through the GUI with a callback that calls DrawNoise, which edits the
 * scale and offset of the noise handed to it and reports whether it changed them. The GUI's state
 * is static, so each test that sends events resets it first.
 */
#include "generation/island_generator_gui.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/gui/gui.h"
#include "generation/fast_perlin_noise_2d.h"

namespace voxisle {
namespace {

TEST(IslandGeneratorGUITest, TheGradientTableColoursSeaSandGreenAndBrown) {
    const auto table = IslandGeneratorGUI::GradientTable();
    for (int i : {0, 300, 511}) {
        const engine::Color32 c = table[static_cast<std::size_t>(i)];
        EXPECT_EQ(c.r, 0) << i;
        EXPECT_GT(c.b, 120) << i << ": sea is blue";
    }
    // Sand is a flat band, so its colour is compared exactly, whereas the other bands are given a
    // tolerance or a bound.
    for (int i : {513, 520, 532}) {
        EXPECT_EQ(table[static_cast<std::size_t>(i)], (engine::Color32{255, 235, 4, 255})) << i;
    }
    const engine::Color32 green = table[850];
    EXPECT_GT(green.g, 240);
    EXPECT_LT(green.r, 20);
    const engine::Color32 brown = table[922];
    EXPECT_NEAR(brown.r, 139, 2);
    EXPECT_NEAR(brown.g, 90, 2);
    EXPECT_NEAR(brown.b, 43, 2);
    EXPECT_LT(table[1023].r, 10);
}

TEST(IslandGeneratorGUITest, AnIdlePassLeavesTheNoiseAlone) {
    engine::Gui::Reset();
    FastPerlinNoise2D noise(0.05f, 5);
    noise.offset = {0.3f, 0.7f};
    const engine::Texture2D texture;
    // Starts as true so that the test also fails if the callback is never run.
    bool changed = true;
    // The press lies far outside the 512 x 512 view, so it must count as no input at all.
    engine::Gui::RunEvent({.kind = engine::GuiEventKind::Press, .position = {5000, 5000}}, [&] {
        changed = IslandGeneratorGUI::DrawNoise({0, 0, 512, 512}, &texture, noise, 512, 512);
    });
    EXPECT_FALSE(changed);
    EXPECT_EQ(noise.scale, 0.05f);
    EXPECT_EQ(noise.offset, engine::Vector2(0.3f, 0.7f));
}

// With an area of 0 x 0 a ratio of view to area would divide by zero. The wheel turns inside the
// view so that the zoom is really worked out, and isfinite rejects NaN as well as infinity.
TEST(IslandGeneratorGUITest, AnAreaOfNoSizeNeverMakesTheViewInfinite) {
    engine::Gui::Reset();
    FastPerlinNoise2D noise(0.05f, 5);
    const engine::Texture2D texture;
    engine::Gui::RunEvent(
        {.kind = engine::GuiEventKind::Wheel, .position = {10, 10}, .delta = {0, -1}}, [&] {
            IslandGeneratorGUI::DrawNoise({0, 0, 512, 512}, &texture, noise, 0, 0);
        });
    EXPECT_TRUE(std::isfinite(noise.scale));
    EXPECT_TRUE(std::isfinite(noise.offset.x));
    EXPECT_TRUE(std::isfinite(noise.offset.y));
}

TEST(IslandGeneratorGUITest, ZoomingFarKeepsTheNoiseDefined) {
    engine::Gui::Reset();
    FastPerlinNoise2D noise(0.05f, 5);
    const engine::Texture2D texture;
    // The same noise is used for both directions, so the second run of 1200 notches starts from
    // wherever the first one ended.
    for (const float notch : {-1.0f, 1.0f}) {
        for (int i = 0; i < 1200; ++i) {
            engine::Gui::RunEvent(
                {.kind = engine::GuiEventKind::Wheel, .position = {100, 100}, .delta = {0, notch}},
                [&] {
                    IslandGeneratorGUI::DrawNoise({0, 0, 512, 512}, &texture, noise, 512, 512);
                });
        }
        EXPECT_GE(noise.scale, IslandGeneratorGUI::MIN_NOISE_SCALE);
        EXPECT_LE(noise.scale, IslandGeneratorGUI::MAX_NOISE_SCALE);
        EXPECT_LE(std::abs(noise.offset.x), IslandGeneratorGUI::MAX_NOISE_OFFSET);
        EXPECT_TRUE(std::isfinite(noise.offset.y));
        // Converting a float outside int's range is undefined in C++. The limits on scale and
        // offset have to keep even a far map coordinate such as 1023 convertible to fixed point,
        // which this sample exercises at the end of each run.
        const float v = noise.Noise01(1023.0f, 1023.0f);
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, 1.0f);
    }
}

}  // namespace
}  // namespace voxisle

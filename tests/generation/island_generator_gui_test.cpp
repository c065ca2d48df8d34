#include "generation/island_generator_gui.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "generation/fast_perlin_noise_2d.h"
#include "generation/generation_seed.h"
#include "generation/island_generator.h"
#include "generation/terrain_generator.h"
#include "generator_world.h"
#include "support/sdl_events.h"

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

// A wheel notch over the preview's 512 x 512 square, at `at` in screen pixels.
bool Notch(FastPerlinNoise2D& noise, engine::Vector2 at, engine::Vector2 delta) {
    const engine::Texture2D texture;
    bool changed = false;
    engine::Gui::RunEvent(
        {.kind = engine::GuiEventKind::Wheel, .position = at, .delta = delta}, [&] {
            changed = IslandGeneratorGUI::DrawNoise({0, 0, 512, 512}, &texture, noise, 512, 512);
        });
    return changed;
}

// The noise coordinate the preview shows under screen pixel `at` (y grows downwards on the
// screen, z upwards in the preview).
engine::Vector2 NoiseUnder(const FastPerlinNoise2D& noise, engine::Vector2 at) {
    return engine::Vector2(at.x, 512 - at.y) * noise.scale + noise.offset;
}

// Zooming in past the finest scale, or out past the coarsest, keeps the point under the pointer
// where it was: a notch the limit cuts short zooms only to the limit, and a notch at the limit
// changes nothing at all.
TEST(IslandGeneratorGUITest, ZoomingAtTheLimitsKeepsThePointUnderThePointer) {
    struct Case {
        const char* name;
        float scale;
        float notch;
        float limit;
    };
    constexpr float MIN = IslandGeneratorGUI::MIN_NOISE_SCALE;
    constexpr float MAX = IslandGeneratorGUI::MAX_NOISE_SCALE;
    const Case cases[] = {
        {"in, cut short", MIN * 1.05f, -1, MIN},
        {"in, at the limit", MIN, -1, MIN},
        {"out, cut short", MAX / 1.05f, 1, MAX},
        {"out, at the limit", MAX, 1, MAX},
    };
    const engine::Vector2 mouse(400, 100);
    for (const Case& c : cases) {
        engine::Gui::Reset();
        FastPerlinNoise2D noise(c.scale, 5);
        noise.offset = {3.0f, -2.0f};
        const engine::Vector2 under = NoiseUnder(noise, mouse);
        const bool changed = Notch(noise, mouse, {0, c.notch});
        EXPECT_NEAR(noise.scale, c.limit, c.limit * 1e-5f) << c.name;
        const engine::Vector2 after = NoiseUnder(noise, mouse);
        EXPECT_NEAR(after.x, under.x, 1e-3f * noise.scale * 512) << c.name;
        EXPECT_NEAR(after.y, under.y, 1e-3f * noise.scale * 512) << c.name;
        if (c.scale == c.limit) {
            EXPECT_FALSE(changed) << c.name;
            EXPECT_EQ(noise.offset, engine::Vector2(3.0f, -2.0f)) << c.name;
        }
    }
}

// A sideways wheel turns no notch: the view and the preview stay as they are.
TEST(IslandGeneratorGUITest, ASidewaysWheelChangesNothing) {
    for (const engine::Vector2 at : {engine::Vector2(123.4f, 77.7f), engine::Vector2(1, 511),
                                     engine::Vector2(300.3f, 200.9f)}) {
        engine::Gui::Reset();
        FastPerlinNoise2D noise(0.05f, 5);
        noise.offset = {0.3f, 0.7f};
        EXPECT_FALSE(Notch(noise, at, {1, 0})) << at.x;
        EXPECT_EQ(noise.scale, 0.05f);
        EXPECT_EQ(noise.offset, engine::Vector2(0.3f, 0.7f)) << at.x;
    }
}

// The preview's coast is the coast Generate makes: a pixel shows sea exactly where the column it
// stands for has water at its top (seed 7, the 512 world, whose preview is one pixel a column).
TEST(IslandGeneratorGUITest, ThePreviewShowsSeaExactlyWhereGenerateMakesIt) {
    test::GeneratorWorld w;
    GenerationSeed::Seed(7);
    auto* screen = w.island->Object().Attach<IslandGeneratorGUI>();
    screen->Prepare();
    ASSERT_EQ(screen->PreviewWidth(), IslandGeneratorGUI::PREVIEW_SIZE);
    w.island->GenerateStep(w.map(), 0);
    const std::vector<engine::Color32>& pixels = screen->Texture().pixels;
    const Block* water = test::GeneratorWorld::Kind(Blocks::water);
    const int seaTop =
        static_cast<int>(IslandGenerator::WATER_LEVEL * IslandGenerator::TERRAIN_HEIGHT) - 1;
    int differ = 0, sea = 0;
    for (int z = 0; z < IslandGeneratorGUI::PREVIEW_SIZE; ++z) {
        for (int x = 0; x < IslandGeneratorGUI::PREVIEW_SIZE; ++x) {
            const engine::Color32 p =
                pixels[static_cast<std::size_t>(z * IslandGeneratorGUI::PREVIEW_SIZE + x)];
            const bool shownSea = p.b > 100;  // sea blues; sand, green and brown hold little blue
            const bool madeSea = w.map().GetBlock(x, seaTop, z).GetBlock() == water;
            differ += shownSea != madeSea;
            sea += madeSea;
        }
    }
    EXPECT_EQ(differ, 0);
    EXPECT_GT(sea, 0);
    EXPECT_LT(sea, IslandGeneratorGUI::PREVIEW_SIZE * IslandGeneratorGUI::PREVIEW_SIZE);
}

// Moves come in faster than a slow frame draws: a frame's wheel notches and pinches all move
// the view, and the picture is made once for the frame, not once a move.
TEST(IslandGeneratorGUITest, AFrameOfMovesMakesThePictureOnce) {
    test::GeneratorWorld generator;
    engine::Runtime& runtime = generator.world.runtime;
    runtime.SetGuiPassDriver(engine::Gui::RunPasses);
    engine::Input::SetScreenSize(1280, 720);
    engine::Gui::Reset();
    engine::Gui::SetScale(1);
    engine::Gui::SetScreenSize({1280, 720});
    TerrainGenerator* terrain = generator.terrain;
    auto* screen = terrain->Object().Attach<IslandGeneratorGUI>();
    const auto frame = [&] {
        engine::Input::BeginFrame(1.0f / 60);
        runtime.RunFrame(1.0f / 60);
    };
    frame();
    const std::uint64_t made = screen->Texture().version;
    const float scale = terrain->noise.scale;
    engine::Input::HandleEvent(test::MouseMotion(640, 300, 0, 0));  // over the preview
    for (int notch = 0; notch < 6; ++notch) {
        SDL_Event wheel{};
        wheel.type = SDL_MOUSEWHEEL;
        wheel.wheel.y = 1;
        wheel.wheel.preciseY = 1;
        engine::Input::HandleEvent(wheel);
    }
    frame();
    EXPECT_EQ(screen->Texture().version, made + 1);
    EXPECT_LT(terrain->noise.scale, scale * 0.6f) << "each of the six notches zoomed in";
    frame();
    EXPECT_EQ(screen->Texture().version, made + 1) << "a still frame makes nothing";
    runtime.SetGuiPassDriver(nullptr);
    engine::Input::Reset();
    engine::Gui::Reset();
}

}  // namespace
}  // namespace voxisle

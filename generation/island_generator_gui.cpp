/*
 * Shows the terrain noise as a coloured height picture, lets the player move and zoom it, and
 * generates the island from the chosen view. Dragging changes the noise's own offset and scale, so
 * the generator later samples what the picture showed. Generation runs as a routine, one step a
 * frame, and the member `step` ties it to the drawing: while it is 0 or more, the view is frozen
 * and a progress bar replaces the buttons. Prepare must have run before the screen can draw.
 */
#include "generation/island_generator_gui.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/prefs.h"
#include "engine/core/scene_object.h"
#include "engine/core/scenes.h"
#include "engine/core/tasks.h"
#include "engine/gui/gui.h"
#include "engine/gui/gui_exts.h"
#include "engine/gui/gui_scopes.h"
#include "engine/gui/matrix_utils.h"
#include "engine/input/input.h"
#include "generation/island_generator.h"
#include "generation/terrain_generator.h"
#include "world/map.h"
#include "world/map_manager.h"

namespace voxisle {
namespace {

struct Key {
    float time;
    engine::Color color;
};
constexpr engine::Color YELLOW{1.0f, 0.92156863f, 0.015686275f, 1.0f};
// The times must not decrease, as Gradient takes the first key after t as the end of its span.
constexpr Key KEYS[] = {
    {0.0f, {0, 0, 0.5f, 1}},
    {0.46f, {0, 0, 1, 1}},
    {0.5f, {0, 0.5f, 1, 1}},
    {0.5f, YELLOW},
    {0.52f, YELLOW},
    {0.83f, {0, 1, 0, 1}},
    {0.9f, {139.0f / 255, 90.0f / 255, 43.0f / 255, 1}},
    {1.0f, {0, 0, 0, 1}},
};

engine::Color Lerp(engine::Color a, engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

// At t = 0.48 the span runs from 0.46 to 0.5, so the blend is half way and gives {0, 0.25, 1}. At
// t = 0.5 both keys of that time are passed and the span starts at the yellow one, so the
// zero-wide span between them is never divided by.
engine::Color IslandGeneratorGUI::Gradient(float t) {
    if (t <= KEYS[0].time) return KEYS[0].color;
    // The last key at or before t starts the span, so two keys at one time make a sharp edge.
    for (std::size_t i = 1; i < std::size(KEYS); ++i) {
        if (t < KEYS[i].time) {
            const Key& a = KEYS[i - 1];
            const Key& b = KEYS[i];
            return Lerp(a.color, b.color, (t - a.time) / (b.time - a.time));
        }
    }
    return KEYS[std::size(KEYS) - 1].color;
}

std::array<engine::Color32, IslandGeneratorGUI::GRADIENT_SIZE> IslandGeneratorGUI::GradientTable() {
    std::array<engine::Color32, GRADIENT_SIZE> table{};
    for (int i = 0; i < GRADIENT_SIZE; ++i) {
        const engine::Color c = Gradient(static_cast<float>(i) / GRADIENT_SIZE);
        table[static_cast<std::size_t>(i)] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), 255};
    }
    return table;
}

// The clamp matters at the top end: height 1 gives 1024, one past the last entry.
int IslandGeneratorGUI::GradientIndex(float height) {
    // Entry i holds the colour at i / 1024, so a height at a key's time gets that key's colour:
    // a column at the water level is sand, as Generate makes it.
    return std::clamp(static_cast<int>(std::floor(GRADIENT_SIZE * height)), 0, GRADIENT_SIZE - 1);
}

void IslandGeneratorGUI::OnStart() { Prepare(); }

// The order matters: the preview at the end reads the area, the clamped noise, the colour table
// and the pixel buffer, so all of them are set up before it.
void IslandGeneratorGUI::Prepare() {
    terrain = Object().Find<TerrainGenerator>();
    island = Object().Find<IslandGenerator>();
    if (terrain == nullptr || island == nullptr) {
        throw std::logic_error(
            "IslandGeneratorGUI needs a TerrainGenerator and an IslandGenerator");
    }
    // The preview must show the generator's area from the first frame, whichever starts first.
    island->SetWorldSize(engine::Prefs::Int(IslandGenerator::WORLD_SIZE_KEY, 0));
    ClampNoise(terrain->noise);
    gradientTable = GradientTable();
    pixels.assign(static_cast<std::size_t>(PREVIEW_SIZE) * PREVIEW_SIZE, {});
    texture.name = "island preview";
    texture.width = texture.height = PREVIEW_SIZE;
    UpdatePreview();
}

int IslandGeneratorGUI::PreviewWidth() const { return std::min(island->sizeX, Map::X_SIZE); }
int IslandGeneratorGUI::PreviewHeight() const { return std::min(island->sizeZ, Map::Z_SIZE); }

// Each piece writes its own rows of the buffer and otherwise only reads, so the pieces need no
// lock. The texture is touched after the split work, once per picture.
void IslandGeneratorGUI::UpdatePreview() {
    const auto rows = [this](int from, int to) { UpdatePreview(from, to); };
    if (previewProcessors > 0) {
        engine::Tasks::ParallelFor(rows, PREVIEW_SIZE, previewProcessors);
    } else {
        engine::Tasks::ParallelFor(rows, PREVIEW_SIZE);
    }
    texture.pixels = pixels;  // row 0 is z = 0, the bottom of the picture
    ++texture.version;
}

void IslandGeneratorGUI::UpdatePreview(int y, int maxY) {
    // Map columns per pixel: with 1024 columns over 512 pixels the step is 2, so every second
    // column is sampled.
    const float fx = static_cast<float>(PreviewWidth()) * (1.0f / PREVIEW_SIZE);
    const float fz = static_cast<float>(PreviewHeight()) * (1.0f / PREVIEW_SIZE);
    for (int r = y; r < maxY; ++r) {
        for (int c = 0; c < PREVIEW_SIZE; ++c) {
            const float h =
                terrain->GetNoise(static_cast<float>(c) * fx, static_cast<float>(r) * fz);
            pixels[static_cast<std::size_t>(PREVIEW_SIZE * r + c)] =
                gradientTable[static_cast<std::size_t>(GradientIndex(h))];
        }
    }
}

// The finite check comes before the clamp because std::clamp lets NaN through. An infinite value
// is reset as well, not moved to the nearest limit. The positive lower limit is also what lets
// DrawNoise divide by the scale.
void IslandGeneratorGUI::ClampNoise(FastPerlinNoise2D& noise) {
    if (!std::isfinite(noise.scale)) noise.scale = MIN_NOISE_SCALE;
    noise.scale = std::clamp(noise.scale, MIN_NOISE_SCALE, MAX_NOISE_SCALE);
    for (int axis = 0; axis < 2; ++axis) {
        float& o = noise.offset[axis];
        if (!std::isfinite(o)) o = 0;
        o = std::clamp(o, -MAX_NOISE_OFFSET, MAX_NOISE_OFFSET);
    }
}

// The view holds the inverse of the noise's transform: noise offset 10 and scale 0.5 become view
// offset -20 and scale 2, and the way back gives 20 / 2 = 10 and 1 / 2 = 0.5.
bool IslandGeneratorGUI::DrawNoise(engine::Rect rect, const engine::Texture2D* preview,
                                   FastPerlinNoise2D& noise, int noiseWidth, int noiseHeight) {
    noiseWidth = std::max(noiseWidth, 1);
    noiseHeight = std::max(noiseHeight, 1);
    const engine::Vector2 before = -noise.offset / noise.scale;
    const float beforeScale = 1.0f / noise.scale;
    engine::Vector2 offset = before;
    float scale = beforeScale;
    {
        engine::Group group(rect);
        const engine::Rect local{0, 0, rect.width, rect.height};
        // The origin sits at the bottom edge and the y scale is negative, so z grows upwards,
        // matching a picture whose row 0 is the bottom.
        const engine::Matrix4x4 coordSystem = engine::MatrixUtils::Create(
            0, local.height, local.width / static_cast<float>(noiseWidth),
            -local.height / static_cast<float>(noiseHeight));
        // The view's scale is the inverse of the noise's, so the noise's limits swap ends.
        const engine::ScaleLimits limits{1.0f / MAX_NOISE_SCALE, 1.0f / MIN_NOISE_SCALE};
        engine::GUIExts::DrawTexture(local, local, preview, coordSystem, offset, scale, limits);
        engine::GUIExts::DrawRect(local, {1, 1, 1, 0.35f});
    }
    // Only a real move is written back: the round trip through 1 / scale is not exact.
    if (offset == before && scale == beforeScale) return false;
    // Written as a negated comparison so that NaN is rejected too, before it can reach the noise.
    if (!(scale > 0) || !std::isfinite(scale)) return false;
    noise.offset = -offset / scale;
    noise.scale = 1.0f / scale;
    ClampNoise(noise);
    return true;
}

void IslandGeneratorGUI::StartGame() {
    Map* map = Map::instance();
    if (map == nullptr || MapManager::instance() == nullptr) {
        throw std::logic_error("IslandGeneratorGUI: no map to generate into");
    }
    island->Generate(*map);
    EnterGame();
}

void IslandGeneratorGUI::EnterGame() {
    engine::KeepBetweenScenes(&Map::instance()->Object());
    engine::Scenes::LoadAtEndOfFrame("Game");
}

void IslandGeneratorGUI::StartGameInSteps() {
    if (Generating()) return;
    if (Map::instance() == nullptr || MapManager::instance() == nullptr) {
        throw std::logic_error("IslandGeneratorGUI: no map to generate into");
    }
    // Set after the checks, so a throw leaves the buttons in place, and before the routine starts,
    // so a second press is ignored.
    step = 0;
    RunRoutine(GenerateInSteps());
}

engine::Routine IslandGeneratorGUI::GenerateInSteps() {
    // The counter is the member, not a local, so the drawing can follow it. After the last step it
    // stays at STEP_COUNT, which keeps Generating true while the scene change is pending. The map
    // is asked for again after each wait, since it may be gone by then.
    for (; step < IslandGenerator::STEP_COUNT; ++step) {
        co_await engine::NextFrame{};  // this step's name is drawn first
        Map* map = Map::instance();
        if (map == nullptr) break;
        island->GenerateStep(*map, step);
    }
    co_await engine::NextFrame{};
    if (Map::instance() != nullptr) EnterGame();
}

void IslandGeneratorGUI::DrawProgress(engine::Rect rect, const char* stepName, float done) {
    using engine::Gui;
    const engine::GuiTheme& theme = Gui::Theme();
    Gui::Panel(rect, stepName);
    const float inset = theme.spacing;
    const float height = std::round(rect.height * 0.22f);
    const engine::Rect track{rect.x + inset, rect.YMax() - inset - height, rect.width - 2 * inset,
                             height};
    Gui::DrawFrame(track, theme.slider.fill, theme.slider.border);
    engine::Rect bar = track;
    // At least as wide as it is high, so the bar is already visible at 0.
    bar.width = std::max(height, track.width * std::clamp(done, 0.0f, 1.0f));
    Gui::DrawFrame(bar, theme.button.pressedFill, {0, 0, 0, 0});
}

void IslandGeneratorGUI::Back() {
    if (!Generating()) engine::Scenes::LoadAtEndOfFrame(BACK_SCENE);
}

void IslandGeneratorGUI::OnFrame() {
    if (engine::Input::KeyWentDown(engine::KeyCode::Escape)) Back();
}

void IslandGeneratorGUI::OnGuiPass() {
    if (terrain == nullptr) return;  // not started yet
    using engine::Gui;
    const engine::Vector2 screen = Gui::ScreenSize();
    const engine::GuiTheme& theme = Gui::Theme();
    const float height = std::round(theme.button.minHeight * 1.5f);
    engine::AreaLayout area({0, 0, screen.x, screen.y});
    engine::HorizontalLayout row(1, 1);
    engine::VerticalLayout column(2, 1, engine::Sizing{}.StretchWidth(false));
    // The square leaves room for the row of buttons under it and the spacings around both.
    const float side = std::round(std::max(
        0.0f, std::min({screen.y * 0.7f, screen.x * 0.9f, screen.y - height - 3 * theme.spacing})));
    const engine::Rect square = Gui::Reserve({side, side}, engine::Sizing::Fixed(side, side));
    // Step 0 runs a frame after the press, so a drag in between would change the noise from what
    // the player chose.
    if (Generating()) {
        Gui::Picture(square, &texture);  // the island being made holds still
    } else if (DrawNoise(square, &texture, terrain->noise, PreviewWidth(), PreviewHeight())) {
        previewMoved = true;
    }
    // However many moves a frame brings, the picture is made once, for the frame's drawing: made
    // at every move, a slow frame gathers more moves for the next one and the drag falls behind.
    if (previewMoved && Gui::Event().kind == engine::GuiEventKind::Paint) {
        previewMoved = false;
        UpdatePreview();
    }
    engine::HorizontalLayout buttons(1, 1);
    if (Generating()) {
        const engine::Rect rect = Gui::Reserve({side, height}, engine::Sizing::Fixed(side, height));
        // `step` equals STEP_COUNT once the last step is done, and no name exists for that, so the
        // last name stays while the bar shows 4 / 4.
        DrawProgress(rect,
                     IslandGenerator::StepName(std::min(step, IslandGenerator::STEP_COUNT - 1)),
                     static_cast<float>(step) / IslandGenerator::STEP_COUNT);
        return;
    }
    if (Gui::PushButton("Back", engine::Sizing::Tall(height).StretchWidth(false))) Back();
    if (tex != nullptr && Gui::PictureButton(tex, engine::Sizing::Fixed(height, height))) {
        StartGameInSteps();
    }
    if (Gui::PushButton("Generate", engine::Sizing::Tall(height).StretchWidth(false))) {
        StartGameInSteps();
    }
}

}  // namespace voxisle

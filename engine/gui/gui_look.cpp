/*
 * Builds the dark default theme at a given pixel scale and picks a scale that suits a screen's
 * height. The looks are filled in by copying: a shared base gives the text size and padding, and
 * later looks start from finished earlier ones, so the order of the assignments matters. The theme
 * also carries two white masks, generated here texel by texel, whose alpha alone holds the shape
 * of a rounded frame.
 */
#include "engine/gui/gui_look.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Colour channels run from 0 to 255, while alpha is already a fraction from 0 to 1.
Color Rgba(int r, int g, int b, float a = 1.0f) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
            static_cast<float>(b) / 255.0f, a};
}

// A (2r + 2)-texel square whose corners are quarter circles of radius r: the fill's mask, or
// its rim (the outermost texel of the shape), antialiased by coverage.
std::shared_ptr<Texture2D> RoundMask(int r, bool rim) {
    auto texture = std::make_shared<Texture2D>();
    const int side = 2 * r + 2;
    texture->name = rim ? "gui rim" : "gui fill";
    texture->width = texture->height = side;
    texture->pixels.resize(static_cast<std::size_t>(side) * side);
    // c equals r + 1, which leaves two straight texels between the corners for the slices to
    // stretch.
    const float c = static_cast<float>(side) * 0.5f;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Distance outside the rounded square of half-size c, corner radius r.
            const float px =
                std::abs(static_cast<float>(x) + 0.5f - c) - (c - static_cast<float>(r));
            const float py =
                std::abs(static_cast<float>(y) + 0.5f - c) - (c - static_cast<float>(r));
            // Signed distance to the edge, negative inside. With r = 10, texel (0, 10) has px 9.5
            // and py -0.5, which gives -0.5: full alpha in both masks. Its neighbour (1, 10) gives
            // -1.5, still full in the fill but 0 in the rim.
            const float outside = std::hypot(std::max(px, 0.0f), std::max(py, 0.0f)) +
                                  std::min(std::max(px, py), 0.0f) - static_cast<float>(r);
            float alpha = std::clamp(0.5f - outside, 0.0f, 1.0f);  // inside the shape
            if (rim) alpha = std::min(alpha, std::clamp(outside + 1.5f, 0.0f, 1.0f));
            texture->pixels[static_cast<std::size_t>(y * side + x)] =
                Color32{255, 255, 255, static_cast<std::uint8_t>(alpha * 255.0f + 0.5f)};
        }
    }
    return texture;
}

}  // namespace

float GuiTheme::FitScale(float wanted, float screenHeight) {
    // Rounded down to quarter steps: a height of 720 gives 720 / 528 = 1.36, so a wanted 2 becomes
    // 1.25.
    const float fits = screenHeight / (CONTROL_HEIGHT * ROWS_THAT_FIT);
    return std::max(1.0f, std::min(wanted, std::floor(fits * 4.0f) / 4.0f));
}

GuiTheme GuiTheme::Default(float scale) {
    scale = std::max(scale, 0.25f);
    GuiTheme theme;
    theme.scale = scale;
    // Whole pixels keep edges sharp: at scale 1.25 the radius 12.5 becomes 13.
    const auto px = [scale](float v) { return std::round(v * scale); };
    theme.spacing = px(8);
    theme.radius = px(10);
    theme.scrollBar = px(14);
    theme.focusRing = px(3);
    theme.titleHeight = px(CONTROL_HEIGHT);

    GuiLook base;
    base.fontSize = px(22);
    base.padX = px(16);
    base.padY = px(10);
    base.minHeight = px(CONTROL_HEIGHT);

    theme.caption = base;
    theme.caption.padX = px(4);
    theme.caption.text = Rgba(240, 244, 250);

    theme.panel = base;
    theme.panel.fill = Rgba(18, 22, 30, 0.82f);
    theme.panel.hoverFill = theme.panel.pressedFill = theme.panel.fill;
    theme.panel.border = Rgba(90, 104, 128, 0.9f);
    theme.panel.stretchWidth = true;

    theme.button = base;
    theme.button.fill = Rgba(44, 52, 68, 0.94f);
    theme.button.hoverFill = Rgba(62, 74, 98, 0.96f);
    theme.button.pressedFill = Rgba(38, 110, 196);
    theme.button.border = Rgba(120, 138, 168);
    theme.button.align = TextAlign::Center;
    theme.button.minWidth = px(160);
    theme.button.stretchWidth = true;

    // Copied after the button is complete, so a change to the button above also reaches the tabs
    // and, further down, the thumbs.
    theme.tab = theme.button;
    theme.tab.minWidth = px(96);
    theme.tab.stretchWidth = false;
    theme.tabOn = theme.tab;
    theme.tabOn.fill = theme.tabOn.hoverFill = Rgba(38, 110, 196);
    theme.tabOn.pressedFill = Rgba(30, 90, 170);
    theme.tabOn.border = Rgba(150, 190, 240);

    theme.dialog = theme.panel;
    theme.dialog.fill = Rgba(14, 17, 24, 0.94f);
    theme.dialog.align = TextAlign::Center;

    theme.slider = base;
    theme.slider.fill = Rgba(30, 36, 48, 0.95f);
    theme.slider.border = Rgba(90, 104, 128);
    theme.slider.stretchWidth = true;
    theme.thumb = theme.button;
    theme.thumb.fill = Rgba(190, 200, 220);
    theme.thumb.hoverFill = Rgba(230, 236, 246);
    theme.thumb.pressedFill = Rgba(120, 180, 250);

    theme.scrollTrack = theme.slider;
    theme.scrollThumb = theme.thumb;

    const int r = static_cast<int>(theme.radius);
    theme.roundFill = RoundMask(std::max(r, 1), false);
    theme.roundRim = RoundMask(std::max(r, 1), true);
    return theme;
}

}  // namespace engine

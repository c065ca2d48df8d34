/*
 * Paints the screens' pictures in code, texel by texel. Paint walks a square and asks a colour
 * function for each texel, passing positions between 0 and 1, so the drawings do not depend on the
 * picture's size.
 */
#include "game/screens/gui_pictures.h"

#include <algorithm>
#include <cmath>

namespace voxisle {
namespace {

engine::Texture2D Paint(const char* name, int side, engine::Color32 (*texel)(float u, float v)) {
    engine::Texture2D texture;
    texture.name = name;
    texture.width = texture.height = side;
    texture.pixels.resize(static_cast<std::size_t>(side) * side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Half a texel is added to sample at the centre: at side 48, the first column gives
            // 0.5 / 48, about 0.01.
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(side);
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(side);
            texture.pixels[static_cast<std::size_t>(y * side + x)] = texel(u, v);
        }
    }
    return texture;
}

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f); }

engine::Color32 CloseTexel(float u, float v) {
    // Each value is zero on one of the two diagonals, so the smaller one being under 0.11 marks
    // the cross's arms.
    const float a = std::abs(u - v), b = std::abs(u + v - 1.0f);
    const bool inArm =
        std::min(a, b) < 0.11f && std::abs(u - 0.5f) < 0.32f && std::abs(v - 0.5f) < 0.32f;
    const float edge = std::max(std::abs(u - 0.5f), std::abs(v - 0.5f));
    if (inArm) return {250, 244, 236, 255};
    if (edge > 0.46f) return {120, 24, 24, 255};
    return {196, 48, 44, 255};
}

engine::Color32 IslandTexel(float u, float v) {
    const float dx = u - 0.5f, dy = v - 0.45f;
    // The sine term shifts the distance by at most 0.04, which makes the coast uneven instead of
    // round.
    const float r =
        std::sqrt(dx * dx + dy * dy) + 0.04f * std::sin(u * 19.0f) * std::cos(v * 13.0f);
    if (r < 0.22f) return {Byte(0.25f + r), Byte(0.62f - r), Byte(0.18f), 255};  // grass
    if (r < 0.28f) return {236, 222, 140, 255};                                  // sand
    const float wave = 0.05f * std::sin(v * 40.0f + u * 6.0f);
    return {Byte(0.08f), Byte(0.36f + wave), Byte(0.78f + wave), 255};  // sea
}

}  // namespace

const engine::Texture2D& GuiPictures::CloseButton() {
    // Painted once, on the first call; the static keeps the texture in place, so callers may hold
    // its address.
    static const engine::Texture2D texture = Paint("close button", 48, CloseTexel);
    return texture;
}

const engine::Texture2D& GuiPictures::GenerateButton() {
    static const engine::Texture2D texture = Paint("generate button", 64, IslandTexel);
    return texture;
}

}  // namespace voxisle

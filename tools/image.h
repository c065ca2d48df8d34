#pragma once
// An RGBA picture held in memory, row 0 at the top (the order PNG files store rows in). Tiles are
// painted into small images and then copied into the atlas image.

#include <cstdint>
#include <vector>

namespace voxisle::tools {

// One pixel; alpha 0 is fully transparent, 255 opaque.
struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(Rgba, Rgba) = default;
};

constexpr Rgba Hex(std::uint32_t rgb, std::uint8_t alpha = 255) {  // 0xRRGGBB
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb), alpha};
}
constexpr Rgba WithAlpha(Rgba c, std::uint8_t alpha) { return {c.r, c.g, c.b, alpha}; }
Rgba Mix(Rgba a, Rgba b, float t);  // a at t = 0, b at t = 1, alpha included

class Image {
public:
    Image(int width, int height, Rgba fill = {});

    int Width() const { return width; }
    int Height() const { return height; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

    Rgba At(int x, int y) const { return pixels[Index(x, y)]; }  // x, y inside the image
    Rgba AtWrapped(int x, int y) const;     // coordinates taken modulo the size, as when tiled
    void Set(int x, int y, Rgba c);         // pixels outside the image are ignored, so sprites clip
    void SetWrapped(int x, int y, Rgba c);  // for features of seamless tiles that cross an edge
    void Fill(int x, int y, int w, int h, Rgba c);  // a rectangle, clipped

    void Blit(const Image& source, int x, int y);  // copies source with its top left at (x, y)
    // Gives every fully transparent pixel the colour of its nearest opaque neighbours, so filtered
    // or mipmapped sampling never blends in the arbitrary colour of an invisible pixel.
    void BleedIntoTransparent();

    const std::vector<Rgba>& Pixels() const { return pixels; }  // row by row, top row first

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
               static_cast<std::size_t>(x);
    }

    int width, height;
    std::vector<Rgba> pixels;
};

}  // namespace voxisle::tools

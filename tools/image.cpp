/*
 * Implements the pixel store that the tile painters draw into. Writes go through one row-major
 * index and differ in how they treat coordinates outside the image: they are either dropped or
 * wrapped round. Colour mixing and the spreading of colour into transparent pixels work on the
 * same plain bytes, with alpha as an ordinary fourth channel.
 */
#include "tools/image.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace voxisle::tools {

namespace {

// In C++ the remainder of a negative number is negative, hence the second step: -1 with size 16
// gives -1, then 15.
int Wrap(int v, int size) { return ((v % size) + size) % size; }

// Works in float because b - a can be negative. t must lie in 0 to 1, which Mix ensures, or the
// result could leave the byte range. 200 to 100 at 0.25 gives 175.
std::uint8_t Lerp(std::uint8_t a, std::uint8_t b, float t) {
    return static_cast<std::uint8_t>(
        std::lround(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t));
}

}  // namespace

Rgba Mix(Rgba a, Rgba b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

Image::Image(int width_, int height_, Rgba fill) : width(width_), height(height_) {
    // Checked before allocating, as a negative side would become a huge size_t. It also guarantees
    // that Wrap never divides by zero.
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("image size must be positive, got " + std::to_string(width) +
                                    " x " + std::to_string(height));
    }
    pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
}

Rgba Image::AtWrapped(int x, int y) const { return At(Wrap(x, width), Wrap(y, height)); }

void Image::Set(int x, int y, Rgba c) {
    if (Contains(x, y)) pixels[Index(x, y)] = c;
}

void Image::SetWrapped(int x, int y, Rgba c) { pixels[Index(Wrap(x, width), Wrap(y, height))] = c; }

void Image::Fill(int x, int y, int w, int h, Rgba c) {
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx) Set(xx, yy, c);
}

void Image::Blit(const Image& source, int x, int y) {
    for (int sy = 0; sy < source.Height(); ++sy)
        for (int sx = 0; sx < source.Width(); ++sx) Set(x + sx, y + sy, source.At(sx, sy));
}

void Image::BleedIntoTransparent() {
    // Grow the opaque region one ring per pass; each pass reads only pixels known before it, so
    // the result does not depend on the scan order.
    std::vector<bool> known(pixels.size());
    bool anyKnown = false;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // Any alpha above zero counts as known, so half-transparent pixels also lend their colour.
        known[i] = pixels[i].a != 0;
        anyKnown = anyKnown || known[i];
    }
    if (!anyKnown) return;
    for (bool grew = true; grew;) {
        grew = false;
        std::vector<bool> next = known;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (known[Index(x, y)]) continue;
                // Sums are int because eight neighbours can add up to 2040, too much for a byte.
                int r = 0, g = 0, b = 0, n = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        if (!Contains(x + dx, y + dy) || !known[Index(x + dx, y + dy)]) continue;
                        const Rgba c = At(x + dx, y + dy);
                        r += c.r, g += c.g, b += c.b, ++n;
                    }
                }
                if (n == 0) continue;
                // Alpha stays 0, so the visible shape does not change.
                pixels[Index(x, y)] = {static_cast<std::uint8_t>(r / n),
                                       static_cast<std::uint8_t>(g / n),
                                       static_cast<std::uint8_t>(b / n), 0};
                // Marked in next, not in known, so pixels later in this pass do not yet read the
                // new colour.
                next[Index(x, y)] = true;
                grew = true;
            }
        }
        known = std::move(next);
    }
}

}  // namespace voxisle::tools

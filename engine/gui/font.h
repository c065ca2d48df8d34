#pragma once
// Font: DejaVu Sans rasterised at one pixel size into an atlas, so text is drawn texel for
// pixel and stays crisp at every screen density. Latin-1 is baked; other characters show as '?'.

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/texture2d.h"

namespace engine {

class Font {
public:
    // One glyph's quad: where it goes relative to the pen on the baseline, and its atlas
    // rectangle in texture coordinates (y up).
    struct Glyph {
        Rect quad;
        Rect uv;
        float advance = 0;
    };

    static constexpr int FIRST_CHAR = 32, LAST_CHAR = 255;

    // The font at this pixel size (clamped to 6..200), baked on first use and kept. Throws
    // std::runtime_error naming the font file when none can be read.
    static const Font& Sized(int pixelSize);
    static std::filesystem::path FontFile();  // the system's DejaVu Sans

    int PixelSize() const { return pixelSize; }
    float Ascent() const { return ascent; }          // baseline below the line's top
    float LineHeight() const { return lineHeight; }  // from one line's top to the next
    Vector2 Measure(std::string_view utf8) const;    // widest line by the lines' height
    // The text with line breaks put between words so that no line is wider than `width`
    // pixels; a word wider than that on its own is broken between its characters.
    std::string Wrap(std::string_view utf8, float width) const;
    const Glyph& GlyphOf(char32_t codepoint) const;  // '?' for what was not baked
    const Texture2D& Atlas() const { return atlas; }

    static char32_t NextCodepoint(std::string_view& utf8);  // decodes and consumes one

private:
    explicit Font(int size);

    int pixelSize;
    float ascent = 0, lineHeight = 0;
    std::array<Glyph, LAST_CHAR - FIRST_CHAR + 1> glyphs{};
    Texture2D atlas;
};

}  // namespace engine

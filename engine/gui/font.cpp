/*
 * Bakes a TrueType file into one atlas texture per pixel size and lays text out with the resulting
 * glyph metrics. Sized hands out the cached fonts; the constructor packs the glyphs, turns their
 * coverage into white texels and records each glyph's quad, texture rectangle and advance. Measure
 * and Wrap walk UTF-8 text through NextCodepoint and GlyphOf, so their widths agree with what a
 * drawer using the same two calls gets.
 */
#include "engine/gui/font.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wsign-conversion"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_TRUETYPE_IMPLEMENTATION
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

namespace engine {
namespace {

const std::vector<unsigned char>& FontBytes() {
    // Read once and kept, as the bytes serve every size baked later. If reading throws, the static
    // stays uninitialised and the next call tries again.
    static const std::vector<unsigned char> bytes = [] {
        const std::filesystem::path file = Font::FontFile();
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            throw std::runtime_error("font " + file.string() +
                                     ": cannot be read (install fonts-dejavu-core)");
        }
        return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
    }();
    return bytes;
}

}  // namespace

std::filesystem::path Font::FontFile() {
    // A variable that is set but empty counts as not set.
    if (const char* chosen = std::getenv("VOXISLE_FONT"); chosen != nullptr && *chosen != '\0') {
        return chosen;
    }
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

const Font& Font::Sized(int size) {
    static std::mutex lock;
    static std::map<int, std::unique_ptr<Font>> fonts;
    // Clamped before the lookup, so sizes 3 and 6 share one entry.
    size = std::clamp(size, 6, 200);
    // Held during baking as well, so two threads asking for the same new size bake it once.
    std::lock_guard guard(lock);
    // The map owns pointers, so the returned reference stays valid as sizes are added. If baking
    // throws, the entry stays null and the next call bakes again.
    std::unique_ptr<Font>& font = fonts[size];
    if (font == nullptr) font.reset(new Font(size));
    return *font;
}

Font::Font(int size) : pixelSize(size) {
    const std::vector<unsigned char>& bytes = FontBytes();
    stbtt_fontinfo info;
    if (stbtt_InitFont(&info, bytes.data(), stbtt_GetFontOffsetForIndex(bytes.data(), 0)) == 0) {
        throw std::runtime_error("font " + FontFile().string() + ": not a TrueType font");
    }
    const float scale = stbtt_ScaleForPixelHeight(&info, static_cast<float>(size));
    int asc = 0, desc = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &asc, &desc, &gap);
    ascent = std::round(static_cast<float>(asc) * scale);
    // desc is negative below the baseline, so subtracting it adds: asc 1900, desc -500, gap 0 at
    // scale 0.01 give a line of 24 pixels.
    lineHeight = std::round(static_cast<float>(asc - desc + gap) * scale);

    // Grow the atlas until every glyph fits.
    constexpr int COUNT = LAST_CHAR - FIRST_CHAR + 1;
    std::vector<stbtt_packedchar> packed(COUNT);
    std::vector<unsigned char> coverage;
    int side = 256;
    while (true) {
        // Each attempt starts from a blank bitmap, since the failed one may have left glyphs in
        // it. The sides tried are 256, 512, 1024, 2048 and 4096.
        coverage.assign(static_cast<std::size_t>(side) * side, 0);
        stbtt_pack_context pack;
        if (stbtt_PackBegin(&pack, coverage.data(), side, side, 0, 1, nullptr) == 0) {
            throw std::runtime_error("font: cannot start packing");
        }
        const int done = stbtt_PackFontRange(&pack, bytes.data(), 0, static_cast<float>(size),
                                             FIRST_CHAR, COUNT, packed.data());
        stbtt_PackEnd(&pack);
        if (done != 0) break;
        if (side >= 4096) throw std::runtime_error("font: glyphs do not fit a 4096 atlas");
        side *= 2;
    }

    // White texels whose alpha is the coverage; rows flipped, as textures count y up.
    atlas.name = "font " + std::to_string(size);
    atlas.width = atlas.height = side;
    atlas.pixels.resize(coverage.size());
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            atlas.pixels[static_cast<std::size_t>((side - 1 - y) * side + x)] =
                Color32{255, 255, 255, coverage[static_cast<std::size_t>(y * side + x)]};
        }
    }
    const float inv = 1.0f / static_cast<float>(side);
    for (int i = 0; i < COUNT; ++i) {
        const stbtt_packedchar& c = packed[static_cast<std::size_t>(i)];
        Glyph& glyph = glyphs[static_cast<std::size_t>(i)];
        glyph.quad = {c.xoff, c.yoff, c.xoff2 - c.xoff, c.yoff2 - c.yoff};
        // The bitmap counts y down and the texture up, so the lower edge comes from y1: on a side
        // of 256, y0 = 0 and y1 = 64 give v = 0.75 and height 0.25. The quad above keeps y down,
        // relative to the baseline.
        glyph.uv = {c.x0 * inv, 1.0f - c.y1 * inv, (c.x1 - c.x0) * inv, (c.y1 - c.y0) * inv};
        glyph.advance = c.xadvance;
    }
}

// The text must not be empty, as the lead byte is read unchecked. The lead gives the length and
// the high bits, and each further byte adds six: 0xC3 0xA9 has length 2, so (0x03 << 6) | 0x29 =
// 0xE9.
char32_t Font::NextCodepoint(std::string_view& utf8) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : 4;
    // A sequence cut off by the end of the text takes just the bytes left, so the view never
    // shrinks past its end.
    if (length > utf8.size()) length = utf8.size();
    char32_t code = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (std::size_t i = 1; i < length; ++i) code = (code << 6) | (byte(i) & 0x3F);
    utf8.remove_prefix(length);
    return code;
}

const Font::Glyph& Font::GlyphOf(char32_t codepoint) const {
    if (codepoint < FIRST_CHAR || codepoint > LAST_CHAR) codepoint = '?';
    return glyphs[codepoint - FIRST_CHAR];
}

// Empty text measures zero wide but one line high, and a trailing newline adds a line.
Vector2 Font::Measure(std::string_view utf8) const {
    float widest = 0, width = 0;
    int lines = 1;
    while (!utf8.empty()) {
        const char32_t code = NextCodepoint(utf8);
        if (code == '\n') {
            widest = std::max(widest, width);
            width = 0;
            ++lines;
            continue;
        }
        width += GlyphOf(code).advance;
    }
    return {std::ceil(std::max(widest, width)), lineHeight * static_cast<float>(lines)};
}

// Fills lines greedily: a word goes on the current line if it fits with a space before it,
// otherwise a newline takes the place of that space. With width 100, a line at 60, a space of 4
// and a word of 40 make 104, so the word moves down. Newlines in the text are kept; spaces at the
// start of a line are dropped, because a space is written only after something on the line.
std::string Font::Wrap(std::string_view utf8, float width) const {
    std::string out;
    float lineWidth = 0;  // of what the current line holds so far
    const float space = GlyphOf(' ').advance;
    while (!utf8.empty()) {
        const std::size_t end = std::min(utf8.find_first_of(" \n"), utf8.size());
        std::string_view word = utf8.substr(0, end);
        float wordWidth = 0;
        for (std::string_view rest = word; !rest.empty();) {
            wordWidth += GlyphOf(NextCodepoint(rest)).advance;
        }
        if (lineWidth > 0 && lineWidth + space + wordWidth > width) {
            out += '\n';
            lineWidth = 0;
        } else if (lineWidth > 0) {
            out += ' ';
            lineWidth += space;
        }
        // A word too long for a line of its own goes on in the next one.
        while (!word.empty()) {
            std::string_view rest = word;
            const float advance = GlyphOf(NextCodepoint(rest)).advance;
            // Splits just the words wider than a whole line. The lineWidth test lets a line take
            // its first character even if that alone is too wide, so no empty line is made.
            if (lineWidth > 0 && lineWidth + advance > width && wordWidth > width) {
                out += '\n';
                lineWidth = 0;
            }
            out.append(word.substr(0, word.size() - rest.size()));
            lineWidth += advance;
            word = rest;
        }
        if (end >= utf8.size()) break;
        if (utf8[end] == '\n') {
            out += '\n';
            lineWidth = 0;
        }
        utf8.remove_prefix(end + 1);
    }
    return out;
}

}  // namespace engine

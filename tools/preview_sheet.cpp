/*
 * Paints each recipe, enlarges it by whole-number pixel repetition and lays the results out on one
 * sheet of fixed width. The first pass only records a spot per entry, at the same index, because
 * the height is known only after the last shelf; the second blends the pixels in.
 */
#include "tools/preview_sheet.h"

#include <algorithm>

namespace voxisle::tools {

namespace {

constexpr int TILE_SCALE = 6;   // 16-pixel tiles become 96 pixels
constexpr int TILED_SCALE = 2;  // 64-pixel ground pictures, tiled 2 x 2, become 256 pixels
constexpr int MARGIN = 6;
constexpr int SHEET_WIDTH = 1200;
constexpr Rgba BACKDROP = Hex(0x202024);

// Squares are 8 pixels wide, counted from the entry's own corner: (8, 0) sums to 1, odd, so dark
// grey.
Rgba OverChecker(Rgba c, int x, int y) {
    const Rgba check = ((x / 8 + y / 8) % 2 == 0) ? Hex(0x9a9a9a) : Hex(0x6a6a6a);
    const float a = static_cast<float>(c.a) / 255.0f;
    return WithAlpha(Mix(check, WithAlpha(c, 255), a), 255);
}

struct Entry {
    Image picture;
    int scale, repeat;
    int Width() const { return picture.Width() * scale * repeat; }
    int Height() const { return picture.Height() * scale * repeat; }
};

}  // namespace

Image PreviewSheet(const std::vector<TileRecipe>& recipes) {
    std::vector<Entry> entries;
    for (const TileRecipe& r : recipes) {
        const bool large = r.seamless && r.width > 16;
        entries.push_back({Paint(r), large ? TILED_SCALE : TILE_SCALE, large ? 2 : 1});
    }
    // Shelf layout in list order; a first pass finds the height.
    struct Spot {
        int x, y;
    };
    std::vector<Spot> spots;
    int x = MARGIN, y = MARGIN, shelf = 0;
    for (const Entry& e : entries) {
        // A 96-pixel tile advances x by 102, so eleven fit: a twelfth at 1128 would need 1230.
        if (x + e.Width() + MARGIN > SHEET_WIDTH) {
            x = MARGIN;
            y += shelf + MARGIN;
            shelf = 0;
        }
        spots.push_back({x, y});
        x += e.Width() + MARGIN;
        shelf = std::max(shelf, e.Height());
    }
    Image out(SHEET_WIDTH, y + shelf + MARGIN, BACKDROP);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        for (int py = 0; py < e.Height(); ++py) {
            for (int px = 0; px < e.Width(); ++px) {
                // At scale 2, px 128 reads column 64, which wraps to 0 in a 64-pixel picture.
                const Rgba c = e.picture.AtWrapped(px / e.scale, py / e.scale);
                out.Set(spots[i].x + px, spots[i].y + py, OverChecker(c, px, py));
            }
        }
    }
    return out;
}

}  // namespace voxisle::tools

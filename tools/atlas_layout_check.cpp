// Checks a generated atlas against the tile list: every tile is listed once with a rectangle
// inside 0..1, no two rectangles overlap, and the pixels found at each rectangle (read with y up
// from the bottom of the image) are exactly the tile's picture, inside an intact gutter.
//
// usage: atlas_layout_check DIR   (DIR holds atlas.json and the texture it names)

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "tools/atlas_sheet.h"
#include "tools/png_file.h"
#include "tools/tile_recipes.h"

namespace {

using namespace voxisle::tools;

// Whole pixels counted from the top-left corner with y down, the way images are indexed here,
// unlike UvRect, whose y runs up.
struct PixelRect {
    int left, top, width, height;
};

// Counts problems over the whole run; main derives the exit status from it.
int failures = 0;

// Reports and returns instead of stopping, so one run can list several problems and callers must
// be able to carry on afterwards.
void Fail(const std::string& what) {
    std::cerr << "atlas_layout_check: " << what << "\n";
    ++failures;
}

// Converts a normalised y-up rectangle back to whole pixels from the top-left; fails when the
// rectangle does not fall on pixel boundaries.
PixelRect ToPixels(const std::string& name, const UvRect& uv, int w, int h) {
    const double left = uv.x * w, width = uv.width * w;
    // The flip subtracts the height as well, because uv.y marks the bottom edge. In a 256-pixel
    // image, y = 239/256 with height 16/256 gives top = (1 - 255/256) * 256 = 1.
    const double top = (1.0 - uv.y - uv.height) * h, height = uv.height * h;
    for (const double v : {left, width, top, height}) {
        // The tolerance absorbs floating-point error only. A misaligned value is still rounded
        // below, so the pixel comparison goes ahead with the nearest whole rectangle.
        if (std::fabs(v - std::round(v)) > 1e-6) Fail(name + ": rectangle is not pixel aligned");
    }
    return {static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)),
            static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height))};
}

// A missing key or a value that is not a number throws, which main's handler turns into a failure.
UvRect ReadRect(const nlohmann::json& j) {
    return {j.at("x").get<double>(), j.at("y").get<double>(), j.at("width").get<double>(),
            j.at("height").get<double>()};
}

// The comparisons are strict, so rectangles that merely share an edge, like adjoining parts of one
// region, do not overlap.
bool Overlap(const UvRect& a, const UvRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// The remainder of a negative number is negative in C++, hence the second step: for size 16, -1
// becomes -1 + 16 = 15, and 16 becomes 0.
int Wrap(int v, int size) { return ((v % size) + size) % size; }

// The picture at `at`, and the one-pixel ring round it, must be the recipe's painting.
void CheckPixels(const std::string& name, const Image& atlas, PixelRect at, const Image& picture,
                 int fromX, int fromY, bool gutter, bool seamless) {
    // Without a gutter only the rectangle itself is compared.
    const int g = gutter ? GUTTER : 0;
    for (int y = -g; y < at.height + g; ++y) {
        for (int x = -g; x < at.width + g; ++x) {
            int sx = fromX + x, sy = fromY + y;
            // Gutter coordinates fall outside the picture. For a 16-pixel width, column -1 reads
            // column 15 of a seamless picture but column 0 of any other.
            if (seamless) {
                sx = Wrap(sx, picture.Width()), sy = Wrap(sy, picture.Height());
            } else {
                sx = std::clamp(sx, 0, picture.Width() - 1),
                sy = std::clamp(sy, 0, picture.Height() - 1);
            }
            // The bounds test comes first so that At is never asked for a pixel Contains has
            // rejected, for instance when the gutter would leave the atlas.
            if (!atlas.Contains(at.left + x, at.top + y) ||
                !(atlas.At(at.left + x, at.top + y) == picture.At(sx, sy))) {
                Fail(name + ": pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                     ") of the tile differs from its picture");
                // One message per call is enough; a shifted tile would otherwise report nearly
                // every pixel.
                return;
            }
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: atlas_layout_check DIR\n";
        // Wrong usage exits with 2, apart from the 1 that means a failed check.
        return 2;
    }
    try {
        const std::filesystem::path dir = argv[1];
        std::ifstream in(dir / "atlas.json");
        if (!in) throw std::runtime_error("cannot open " + (dir / "atlas.json").string());
        const nlohmann::json layout = nlohmann::json::parse(in);
        const Image atlas = ReadPng((dir / layout.at("texture").get<std::string>()).string());
        const int w = layout.at("width").get<int>(), h = layout.at("height").get<int>();
        if (w != atlas.Width() || h != atlas.Height())
            Fail("width and height differ from the PNG's");

        std::map<std::string, UvRect> tiles, regions;
        for (const auto& [name, rect] : layout.at("tiles").items()) tiles[name] = ReadRect(rect);
        for (const auto& [name, rect] : layout.at("regions").items())
            regions[name] = ReadRect(rect);

        std::set<std::string> expectedTiles, expectedRegions;
        for (const TileRecipe& recipe : TileRecipes()) {
            // Painting afresh from the recipe gives a reference that does not depend on the atlas
            // being checked.
            const Image picture = Paint(recipe);
            if (recipe.parts.empty()) {
                expectedTiles.insert(recipe.name);
                // sameNames reports the absence later. Skipping also matters because tiles[...]
                // would insert an empty entry for the missing name and make it look listed.
                if (!tiles.contains(recipe.name)) continue;
                CheckPixels(recipe.name, atlas, ToPixels(recipe.name, tiles[recipe.name], w, h),
                            picture, 0, 0, true, recipe.seamless);
                continue;
            }
            // A recipe with parts is listed as a region, and its parts, not the recipe itself, are
            // the tiles.
            expectedRegions.insert(recipe.name);
            if (!regions.contains(recipe.name)) continue;
            const PixelRect whole = ToPixels(recipe.name, regions[recipe.name], w, h);
            CheckPixels(recipe.name, atlas, whole, picture, 0, 0, true, recipe.seamless);
            for (const TilePart& part : recipe.parts) {
                expectedTiles.insert(part.name);
                if (!tiles.contains(part.name)) continue;
                const PixelRect at = ToPixels(part.name, tiles[part.name], w, h);
                // Part offsets count from the picture's top-left corner: a region at (19, 1) with
                // a part at (0, 16) needs that part at (19, 17).
                if (at.left != whole.left + part.x || at.top != whole.top + part.y) {
                    Fail(part.name + ": not where its region " + recipe.name + " places it");
                }
                // No gutter is checked, since a part's neighbours may be other pixels of the same
                // picture; the ring round the whole was compared above.
                CheckPixels(part.name, atlas, at, picture, part.x, part.y, false, false);
            }
        }
        // Compares both ways, so a tile left out and a tile nobody asked for are both reported.
        auto sameNames = [](const std::set<std::string>& expected,
                            const std::map<std::string, UvRect>& listed, const char* what) {
            for (const std::string& n : expected)
                if (!listed.contains(n)) Fail(std::string(what) + " " + n + " is missing");
            for (const auto& [n, r] : listed)
                if (!expected.contains(n))
                    Fail(std::string(what) + " " + n + " is not in the tile list");
        };
        sameNames(expectedTiles, tiles, "tile");
        sameNames(expectedRegions, regions, "region");

        // Regions stay out of this loop because they cover their own parts and would count as
        // overlapping them.
        for (const auto& [name, r] : tiles) {
            if (!(r.width > 0 && r.height > 0 && r.x >= 0 && r.y >= 0 && r.x + r.width <= 1 &&
                  r.y + r.height <= 1)) {
                Fail(name + ": rectangle is not inside 0..1");
            }
            // Comparing names takes each pair once and keeps a tile from being tested against
            // itself.
            for (const auto& [other, o] : tiles)
                if (name < other && Overlap(r, o)) Fail(name + " overlaps " + other);
        }
    } catch (const std::exception& e) {
        // An unreadable file or malformed layout ends the checks early but still counts as a
        // failure, added to those already found.
        Fail(e.what());
    }
    if (failures == 0) std::cout << "atlas_layout_check: ok\n";
    return failures == 0 ? 0 : 1;
}

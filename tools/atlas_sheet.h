#pragma once
// The packed atlas: one RGBA image holding every tile inside a one-pixel gutter, and where each
// tile landed. Texture coordinates follow the block builders' convention: normalised 0..1 with
// y measured up from the image's BOTTOM row, so a rectangle's yMax is its tile's top row.

#include <string>
#include <vector>

#include "tools/image.h"
#include "tools/tile_recipes.h"

namespace voxisle::tools {

struct UvRect {  // normalised, y up from the bottom of the image
    double x = 0, y = 0, width = 0, height = 0;
};

struct AtlasTile {
    std::string name;
    int left = 0, top = 0, width = 0, height = 0;  // pixels, from the image's top-left corner
    UvRect uv;
};

struct AtlasSheet {
    Image image{1, 1};
    std::vector<AtlasTile> tiles;    // every tile, in recipe order
    std::vector<AtlasTile> regions;  // pictures made of several tiles, e.g. the door's two cells
};

constexpr int GUTTER = 1;  // pixels of repeated edge round every picture

// Paints and packs the recipes into the smallest square atlas (256, 512 or 1024) they fit in.
AtlasSheet BuildAtlas(const std::vector<TileRecipe>& recipes);

// The layout as JSON: {"texture", "width", "height", "tiles": {name: {x, y, width, height}},
// "regions": {...}} with the rectangles in UvRect's convention.
std::string LayoutJson(const AtlasSheet& sheet, const std::string& textureName);

}  // namespace voxisle::tools

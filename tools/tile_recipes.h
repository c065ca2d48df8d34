#pragma once
// The list of tiles the atlas holds: each tile's name, its size in pixels, how it is painted,
// and whether it tiles with itself. The names are what block sets refer to.

#include <cstdint>
#include <string>
#include <vector>

#include "tools/image.h"

namespace voxisle::tools {

// A named rectangle inside a recipe's picture, in pixels from its top-left corner.
struct TilePart {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
};

struct TileRecipe {
    std::string name;
    int width = 16, height = 16;
    bool seamless = false;  // repeats without a seam: its gutter wraps round instead of clamping
    void (*paint)(Image& image, std::uint32_t seed) = nullptr;
    // Pictures that hold more than one tile (the door's two cells). Empty: the whole picture is
    // one tile called `name`; otherwise the parts are the tiles and `name` is the whole region.
    std::vector<TilePart> parts;
};

const std::vector<TileRecipe>& TileRecipes();  // in atlas listing order; names are unique
Image Paint(const TileRecipe& recipe);         // the recipe's picture, seeded from its name

}  // namespace voxisle::tools

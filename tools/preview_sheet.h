#pragma once
// A picture for people to judge the tiles by: every tile enlarged over a checkerboard (so clear
// and translucent pixels show), and the seamless ground pictures tiled 2 x 2, where a seam or a
// visibly repeating sub-tile would stand out.

#include <vector>

#include "tools/image.h"
#include "tools/tile_recipes.h"

namespace voxisle::tools {

Image PreviewSheet(const std::vector<TileRecipe>& recipes);

}  // namespace voxisle::tools

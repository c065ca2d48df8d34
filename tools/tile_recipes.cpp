#include "tools/tile_recipes.h"

#include "tools/pixel_noise.h"
#include "tools/tile_painters.h"

namespace voxisle::tools {

namespace {

// Ground blocks spread one picture over 4 x 4 blocks, so their faces need pictures four tiles
// wide and high that tile seamlessly; the 16-pixel versions serve ordinary cubes and icons.
constexpr int GROUND = 64;

TileRecipe Tile(std::string name, void (*paint)(Image&, std::uint32_t), bool seamless) {
    return {std::move(name), 16, 16, seamless, paint, {}};
}
TileRecipe Large(std::string name, void (*paint)(Image&, std::uint32_t)) {
    return {std::move(name), GROUND, GROUND, true, paint, {}};
}

std::vector<TileRecipe> MakeRecipes() {
    std::vector<TileRecipe> r;
    r.push_back(Tile("dirt", PaintDirt, true));
    r.push_back(Large("dirt_large", PaintDirt));
    r.push_back(Tile("grass_top", PaintGrassTop, true));
    r.push_back(Large("grass_top_large", PaintGrassTop));
    r.push_back(Tile("grass_side", PaintGrassSide, true));
    r.push_back(Large("grass_side_large", PaintGrassSide));
    // Four bands of five rows, one per side of a ground block, lowest band first in texture
    // coordinates (front, back, right, left).
    r.push_back({"grass_wing", 16, 20, false, PaintGrassWing, {}});
    r.push_back(Tile("sand", PaintSand, true));
    r.push_back(Tile("rock", PaintRock, true));
    r.push_back(Tile("bedrock", PaintBedrock, true));
    r.push_back(Tile("water", PaintWater, true));
    r.push_back(Tile("ice", PaintIce, true));
    r.push_back(Tile("snow", PaintSnow, true));
    r.push_back(Tile("wood_bark", PaintWoodBark, true));
    r.push_back(Tile("wood_rings", PaintWoodRings, false));
    r.push_back(Tile("leaves", PaintLeaves, true));
    r.push_back(Tile("brick", PaintBrick, true));
    r.push_back(Tile("glass", PaintGlass, false));
    r.push_back(Tile("tnt_side", PaintExplosiveSide, false));
    r.push_back(Tile("tnt_top", PaintExplosiveTop, false));
    r.push_back(Tile("tnt_bottom", PaintExplosiveBottom, false));
    r.push_back(Tile("cactus_side", PaintCactusSide, false));
    r.push_back(Tile("cactus_top", PaintCactusTop, false));
    r.push_back(Tile("cactus_bottom", PaintCactusBottom, false));
    r.push_back(Tile("flower", PaintFlower, false));
    r.push_back(Tile("fungus", PaintFungus, false));
    r.push_back(Tile("fire", PaintFire, false));
    r.push_back(Tile("pumpkin_side", PaintPumpkinSide, false));
    r.push_back(Tile("pumpkin_top", PaintPumpkinTop, false));
    r.push_back(Tile("planks", PaintPlanks, true));
    // The door's face spans both of its cells: "door" is the whole picture, the parts its cells.
    r.push_back({"door",
                 16,
                 32,
                 false,
                 PaintDoor,
                 {{"door_top", 0, 0, 16, 16}, {"door_bottom", 0, 16, 16, 16}}});
    r.push_back(Tile("fence", PaintFence, false));
    r.push_back(Tile("lamp", PaintLamp, false));
    r.push_back(Tile("fireplace", PaintFireplace, false));
    return r;
}

}  // namespace

const std::vector<TileRecipe>& TileRecipes() {
    static const std::vector<TileRecipe> recipes = MakeRecipes();
    return recipes;
}

Image Paint(const TileRecipe& recipe) {
    Image image(recipe.width, recipe.height);
    recipe.paint(image, SeedOf(recipe.name));
    image.BleedIntoTransparent();
    return image;
}

}  // namespace voxisle::tools

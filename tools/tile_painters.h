#pragma once
// The painters of every tile. Each fills the whole image it is given (its size is the tile's
// size) from the seed alone. Seamless painters tile with themselves at any size that is a
// multiple of 16, which is how the 64 x 64 ground pictures get sub-tiles that never repeat.
// Orientation: image row 0 is the top of the tile, which is the top of a block's side.

#include <cstdint>

#include "tools/image.h"

namespace voxisle::tools {

// Ground and liquids (ground_tiles.cpp); all seamless.
void PaintDirt(Image& image, std::uint32_t seed);
void PaintGrassTop(Image& image, std::uint32_t seed);
// Dirt with a grass fringe at the top of every 16 rows: each block of a tall picture shows one.
void PaintGrassSide(Image& image, std::uint32_t seed);
// Four bands of blades, one per side of a ground block; roots along each band's top row.
void PaintGrassWing(Image& image, std::uint32_t seed);
void PaintSand(Image& image, std::uint32_t seed);
void PaintRock(Image& image, std::uint32_t seed);
void PaintBedrock(Image& image, std::uint32_t seed);
void PaintSnow(Image& image, std::uint32_t seed);
void PaintWater(Image& image, std::uint32_t seed);  // alpha about 0.7
void PaintIce(Image& image, std::uint32_t seed);    // partly transparent, opaque streaks

// Wood and plants (plant_tiles.cpp).
void PaintWoodBark(Image& image, std::uint32_t seed);
void PaintWoodRings(Image& image, std::uint32_t seed);
void PaintLeaves(Image& image, std::uint32_t seed);      // alpha 0 holes for alpha testing
void PaintCactusSide(Image& image, std::uint32_t seed);  // outer columns clear: the sides are inset
void PaintCactusTop(Image& image, std::uint32_t seed);
void PaintCactusBottom(Image& image, std::uint32_t seed);
void PaintPumpkinSide(Image& image, std::uint32_t seed);
void PaintPumpkinTop(Image& image, std::uint32_t seed);

// Sprites on a clear background, standing on the tile's bottom row (sprite_tiles.cpp).
void PaintFlower(Image& image, std::uint32_t seed);
void PaintFungus(Image& image, std::uint32_t seed);
void PaintFire(Image& image, std::uint32_t seed);

// Built things (built_tiles.cpp).
void PaintBrick(Image& image, std::uint32_t seed);
void PaintGlass(Image& image, std::uint32_t seed);  // clear centre inside a frame
void PaintExplosiveSide(Image& image, std::uint32_t seed);
void PaintExplosiveTop(Image& image, std::uint32_t seed);
void PaintExplosiveBottom(Image& image, std::uint32_t seed);
void PaintPlanks(Image& image, std::uint32_t seed);
void PaintDoor(Image& image, std::uint32_t seed);  // 16 x 32: the whole door, top cell first
void PaintFence(Image& image, std::uint32_t seed);
void PaintLamp(Image& image, std::uint32_t seed);
void PaintFireplace(Image& image, std::uint32_t seed);

}  // namespace voxisle::tools

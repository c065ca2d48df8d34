/*
 * Turns columns of cells into coloured pixels, sampled on a square grid. Sample does the work on
 * both paths: Render gives it the live map and the catalogue's colours at step 1, while Thumbnail
 * gives it the caller's cells and palette at a step derived from the size limit. Sample reads
 * cells through the two callbacks and colours through the palette, so it needs neither a Map
 * object nor the catalogue.
 */
#include "generation/overview_image.h"

#include <algorithm>
#include <array>

#include "engine/render/png_writer.h"
#include "world/blocks.h"
#include "world/map.h"
#include "world/map_manager.h"
#include "world/map_utils.h"

namespace voxisle {
namespace {

constexpr engine::Color32 SEA_SHALLOW{70, 150, 220, 255};
constexpr engine::Color32 SEA_DEEP{10, 30, 110, 255};

engine::Color32 Mix(engine::Color32 a, engine::Color32 b, float t) {
    auto channel = [t](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(static_cast<float>(x) +
                                         (static_cast<float>(y) - static_cast<float>(x)) * t);
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), 255};
}

// Each `step`-th column of 0..sizeX-1 by 0..sizeZ-1 (clipped to the map) as one pixel.
OverviewImage::Picture Sample(const OverviewImage::Cells& cells,
                              const OverviewImage::Palette& palette, int sizeX, int sizeZ,
                              int step) {
    const int sideX = std::clamp(sizeX, 0, Map::X_SIZE), sideZ = std::clamp(sizeZ, 0, Map::Z_SIZE);
    constexpr engine::Color32 black{0, 0, 0, 255};
    OverviewImage::Picture picture;
    // Rounded up so that a last, partial step still gets a pixel: 10 columns at step 4 give 3
    // pixels, for columns 0, 4 and 8.
    picture.width = (sideX + step - 1) / step;
    picture.height = (sideZ + step - 1) / step;
    picture.pixels.resize(static_cast<std::size_t>(picture.width * picture.height));
    for (int row = 0; row < picture.height; ++row) {
        for (int column = 0; column < picture.width; ++column) {
            const int x = column * step, z = row * step;
            const int top = cells.top(x, z);
            engine::Color32& pixel =
                picture.pixels[static_cast<std::size_t>(row * picture.width + column)];
            // An empty column has no top cell to look up, so this comes before the id is read.
            if (top < 0) {
                pixel = black;
                continue;
            }
            const int id = cells.id(x, top, z);
            if (id == palette.water) {
                // Counts the water cells down to the first other kind, or to y = 0. A top at 20
                // over a floor at 12 is 8 deep, halfway to SEA_DEEP; from 16 on the colour stays
                // the same.
                int floor = top;
                while (floor > 0 && cells.id(x, floor, z) == palette.water) --floor;
                pixel = Mix(SEA_SHALLOW, SEA_DEEP,
                            std::min(1.0f, static_cast<float>(top - floor) / 16.0f));
                continue;
            }
            // Darker low, brighter high, so hills and valleys read from above.
            pixel = Mix(black, palette.colors[static_cast<std::size_t>(id)],
                        0.45f + 0.55f * std::min(1.0f, static_cast<float>(top) / 50.0f));
        }
    }
    return picture;
}

}  // namespace

OverviewImage::Palette OverviewImage::Palette::OfCatalogue() {
    Palette palette;
    palette.colors.fill({150, 150, 150, 255});  // anything else reads as stone
    const struct {
        const char* name;
        engine::Color32 color;
    } named[] = {
        {Blocks::sand, {225, 205, 130, 255}}, {Blocks::grass, {85, 170, 60, 255}},
        {Blocks::flower, {85, 170, 60, 255}}, {Blocks::fungus, {85, 170, 60, 255}},
        {Blocks::dirt, {130, 100, 60, 255}},  {Blocks::rock, {135, 135, 135, 255}},
        {Blocks::leaf, {40, 110, 40, 255}},   {Blocks::wood, {100, 70, 40, 255}},
        {Blocks::bedrock, {50, 50, 50, 255}}, {Blocks::snow, {240, 240, 250, 255}},
        {"Pumpkin", {220, 120, 30, 255}},
    };
    // A kind that is not installed is skipped, and its colour is never used.
    for (const auto& entry : named) {
        if (const Block* kind = MapManager::FindBlock(entry.name))
            palette.colors[kind->blockID] = entry.color;
    }
    if (const Block* water = MapManager::FindBlock(Blocks::water)) palette.water = water->blockID;
    return palette;
}

// Both callbacks hold the map by reference, so it must outlive the returned Cells.
OverviewImage::Cells OverviewImage::Cells::Of(const Map& map) {
    return {
        [&map](int x, int z) { return MapUtils::GetMaxY(map, x, z); },
        [&map](int x, int y, int z) { return static_cast<int>(map.GetBlock(x, y, z).blockID); }};
}

std::vector<engine::Color32> OverviewImage::Render(const Map& map, int sizeX, int sizeZ) {
    return Sample(Cells::Of(map), Palette::OfCatalogue(), sizeX, sizeZ, 1).pixels;
}

OverviewImage::Picture OverviewImage::Thumbnail(const Cells& cells, const Palette& palette,
                                                int sizeX, int sizeZ, int maxSide) {
    // Taken before the clip to the map, and at least 1. The step rounds up to keep within the
    // limit: 512 columns at maxSide 100 give step 6 and 86 pixels.
    const int side = std::max({sizeX, sizeZ, 1});
    return Sample(cells, palette, sizeX, sizeZ,
                  std::max(1, (side + maxSide - 1) / std::max(maxSide, 1)));
}

void OverviewImage::Write(const std::filesystem::path& file, const Map& map, int sizeX, int sizeZ) {
    // The same clamp as in Sample, so the size matches the number of pixels Render returns.
    const int width = std::clamp(sizeX, 0, Map::X_SIZE), height = std::clamp(sizeZ, 0, Map::Z_SIZE);
    engine::PngWriter::Write(file, width, height, Render(map, sizeX, sizeZ));
}

}  // namespace voxisle

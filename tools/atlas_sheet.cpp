#include "tools/atlas_sheet.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <numeric>
#include <optional>
#include <stdexcept>

namespace voxisle::tools {

namespace {

struct Slot {
    int left = 0, top = 0;  // of the picture itself, inside its gutter
};

// Shelf packing: pictures sorted tallest first, placed left to right in rows as tall as the
// first picture of the row. Ties keep recipe order, so the layout is a pure function of the list.
std::optional<std::vector<Slot>> Pack(const std::vector<TileRecipe>& recipes, int size) {
    std::vector<std::size_t> order(recipes.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return recipes[a].height > recipes[b].height;
    });
    std::vector<Slot> slots(recipes.size());
    int x = 0, y = 0, shelf = 0;
    for (const std::size_t i : order) {
        const int w = recipes[i].width + 2 * GUTTER, h = recipes[i].height + 2 * GUTTER;
        if (x + w > size) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        if (x + w > size || y + h > size) return std::nullopt;
        slots[i] = {x + GUTTER, y + GUTTER};
        x += w;
        shelf = std::max(shelf, h);
    }
    return slots;
}

int Wrap(int v, int size) { return ((v % size) + size) % size; }

// Copies the picture and its gutter: the gutter repeats the edge texels, or for a seamless
// picture continues it from the opposite edge, so sampling just past a rectangle's edge reads
// what the next block over would show.
void Place(Image& atlas, const Image& picture, Slot slot, bool seamless) {
    const int w = picture.Width(), h = picture.Height();
    for (int y = -GUTTER; y < h + GUTTER; ++y) {
        for (int x = -GUTTER; x < w + GUTTER; ++x) {
            const int sx = seamless ? Wrap(x, w) : std::clamp(x, 0, w - 1);
            const int sy = seamless ? Wrap(y, h) : std::clamp(y, 0, h - 1);
            atlas.Set(slot.left + x, slot.top + y, picture.At(sx, sy));
        }
    }
}

AtlasTile MakeTile(std::string name, int left, int top, int width, int height, int size) {
    const double s = size;
    return {std::move(name),
            left,
            top,
            width,
            height,
            UvRect{left / s, (size - top - height) / s, width / s, height / s}};
}

}  // namespace

AtlasSheet BuildAtlas(const std::vector<TileRecipe>& recipes) {
    for (const int size : {256, 512, 1024}) {
        const std::optional<std::vector<Slot>> slots = Pack(recipes, size);
        if (!slots) continue;
        AtlasSheet sheet;
        sheet.image = Image(size, size);
        for (std::size_t i = 0; i < recipes.size(); ++i) {
            const TileRecipe& recipe = recipes[i];
            const Slot slot = (*slots)[i];
            Place(sheet.image, Paint(recipe), slot, recipe.seamless);
            if (recipe.parts.empty()) {
                sheet.tiles.push_back(
                    MakeTile(recipe.name, slot.left, slot.top, recipe.width, recipe.height, size));
                continue;
            }
            sheet.regions.push_back(
                MakeTile(recipe.name, slot.left, slot.top, recipe.width, recipe.height, size));
            for (const TilePart& part : recipe.parts) {
                sheet.tiles.push_back(MakeTile(part.name, slot.left + part.x, slot.top + part.y,
                                               part.width, part.height, size));
            }
        }
        return sheet;
    }
    throw std::runtime_error("tiles do not fit into a 1024 x 1024 atlas");
}

std::string LayoutJson(const AtlasSheet& sheet, const std::string& textureName) {
    auto rects = [](const std::vector<AtlasTile>& tiles) {
        nlohmann::ordered_json out = nlohmann::ordered_json::object();
        for (const AtlasTile& t : tiles) {
            out[t.name] = {
                {"x", t.uv.x}, {"y", t.uv.y}, {"width", t.uv.width}, {"height", t.uv.height}};
        }
        return out;
    };
    const nlohmann::ordered_json layout = {
        {"texture", textureName},          {"width", sheet.image.Width()},
        {"height", sheet.image.Height()},  {"tiles", rects(sheet.tiles)},
        {"regions", rects(sheet.regions)},
    };
    return layout.dump(2) + "\n";
}

}  // namespace voxisle::tools

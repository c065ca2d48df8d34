#pragma once
// TextureAtlas: the named rectangles of the painted block atlas (atlas.json), so that authored
// faces name a tile instead of repeating its coordinates. Every rectangle lies inside the atlas.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace voxisle {

class TextureAtlas {
public:
    static TextureAtlas Load(const std::filesystem::path& file);  // throws naming the file

    const engine::Rect* Find(std::string_view name) const;  // a tile or region, or null
    static bool InsideAtlas(const engine::Rect& rect);  // non-empty and within 0 .. 1 on both axes

    std::string texture;        // the picture it lays out ("blocks.png"); empty if not named
    int width = 0, height = 0;  // the picture's size in pixels it was laid out for; 0 if not given

private:
    std::map<std::string, engine::Rect, std::less<>> rects;  // tiles and regions alike
};

}  // namespace voxisle

#pragma once
// TextureAtlas: the named rectangles of the painted block atlas (atlas.json), so that authored
// faces name a tile instead of repeating its coordinates.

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

private:
    std::map<std::string, engine::Rect, std::less<>> rects;  // tiles and regions alike
};

}  // namespace voxisle

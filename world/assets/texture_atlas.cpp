/*
 * Reads the atlas layout from JSON into one map of named rectangles, which then answers lookups.
 * Failures to open or parse become a std::runtime_error that starts with the file's path.
 */
#include "world/assets/texture_atlas.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace voxisle {

TextureAtlas TextureAtlas::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(file.string() + ": cannot open the atlas layout");
    TextureAtlas atlas;
    try {
        const nlohmann::json layout = nlohmann::json::parse(in);
        for (const char* section : {"tiles", "regions"}) {
            // A named copy, because items() only refers to the json it walks. An absent section
            // becomes an empty object and adds nothing.
            const nlohmann::json rectangles = layout.value(section, nlohmann::json::object());
            for (const auto& [name, r] : rectangles.items()) {
                // Both sections share the map, so a region replaces a tile of the same name.
                atlas.rects[name] =
                    engine::Rect{r.at("x").get<float>(), r.at("y").get<float>(),
                                 r.at("width").get<float>(), r.at("height").get<float>()};
            }
        }
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(file.string() + ": bad atlas layout: " + e.what());
    }
    return atlas;
}

const engine::Rect* TextureAtlas::Find(std::string_view name) const {
    auto it = rects.find(name);
    return it == rects.end() ? nullptr : &it->second;
}

}  // namespace voxisle

/*
 * Reads the atlas layout from JSON into one table of named rectangles, checking each before it is
 * stored, and looks them up by name. The same bounds test is open to callers that take rectangles
 * from elsewhere.
 */
#include "catalogue/texture_atlas.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace voxisle {

bool TextureAtlas::InsideAtlas(const engine::Rect& rect) {
    // A right edge at 1.0000005 passes, one at 1.00001 does not. Width and height get no slack:
    // zero fails.
    constexpr float SLACK = 1e-6f;  // the layout's decimals, read back as floats
    return rect.x >= -SLACK && rect.y >= -SLACK && rect.width > 0 && rect.height > 0 &&
           rect.x + rect.width <= 1 + SLACK && rect.y + rect.height <= 1 + SLACK;
}

TextureAtlas TextureAtlas::Load(const std::filesystem::path& file) {
    std::error_code error;
    // The error_code form does not throw for a missing file, which goes on to the open check
    // below.
    if (std::filesystem::is_directory(file, error)) {
        throw std::runtime_error(file.string() + ": is a folder, not the atlas layout");
    }
    std::ifstream in(file);
    if (!in) throw std::runtime_error(file.string() + ": cannot open the atlas layout");
    TextureAtlas atlas;
    try {
        const nlohmann::json layout = nlohmann::json::parse(in);
        atlas.texture = layout.value("texture", "");
        atlas.width = layout.value("width", 0);
        atlas.height = layout.value("height", 0);
        if (atlas.width < 0 || atlas.height < 0) {
            throw std::runtime_error(file.string() + ": the atlas size must not be negative");
        }
        // Both sections fill the same map, regions second, so a region replaces a tile of the same
        // name. An absent section counts as empty.
        for (const char* section : {"tiles", "regions"}) {
            const nlohmann::json rectangles = layout.value(section, nlohmann::json::object());
            for (const auto& [name, r] : rectangles.items()) {
                const engine::Rect rect{r.at("x").get<float>(), r.at("y").get<float>(),
                                        r.at("width").get<float>(), r.at("height").get<float>()};
                // Texture coordinates run 0 .. 1 over the picture; beyond it a face would show
                // whatever the sampler wraps to.
                if (!InsideAtlas(rect)) {
                    throw std::runtime_error(file.string() + ": " + section + " \"" + name +
                                             "\" does not lie inside the atlas (0 .. 1)");
                }
                atlas.rects[name] = rect;
            }
        }
    } catch (const nlohmann::json::exception& e) {
        // Only JSON errors are caught here; the range errors thrown above already name the file
        // and pass through unchanged.
        throw std::runtime_error(file.string() + ": bad atlas layout: " + e.what());
    }
    return atlas;
}

const engine::Rect* TextureAtlas::Find(std::string_view name) const {
    auto it = rects.find(name);
    return it == rects.end() ? nullptr : &it->second;
}

}  // namespace voxisle

#pragma once
// PngReader: makes textures from PNG files, named after the file.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/texture2d.h"

namespace engine {

class PngReader {
public:
    static std::unique_ptr<Texture2D> Load(const std::filesystem::path& file);  // throws naming it
    // A PNG file's bytes already in memory, as a texture of that name; throws naming it.
    static std::unique_ptr<Texture2D> Decode(std::string_view bytes, const std::string& name);
};

}  // namespace engine

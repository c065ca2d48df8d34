#pragma once
// PngReader: makes textures from PNG files, named after the file.

#include <filesystem>
#include <memory>

#include "engine/render/texture2d.h"

namespace engine {

class PngReader {
public:
    static std::unique_ptr<Texture2D> Load(const std::filesystem::path& file);  // throws naming it
};

}  // namespace engine

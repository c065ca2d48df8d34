#pragma once
// PngWriter: writes RGBA pictures to PNG files, such as screenshots of the last frame.

#include <filesystem>
#include <span>
#include <string>

#include "engine/core/math.h"

namespace engine {

class PngWriter {
public:
    // Pixels come bottom row first, as GL reads them back and textures store them; the file
    // holds them top row first, as PNG does. Throws naming the file.
    static void Write(const std::filesystem::path& file, int width, int height,
                      std::span<const Color32> pixels);
    // The same PNG file's bytes, in memory. Throws std::invalid_argument on a wrong pixel count.
    static std::string Encode(int width, int height, std::span<const Color32> pixels);
};

}  // namespace engine

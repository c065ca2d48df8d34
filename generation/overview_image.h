#pragma once
// OverviewImage: a top-down picture of a generated area, one pixel per column coloured by the
// kind of its top cell (sea blue by depth, sand, grass and plants green, rock grey, trees dark
// green) and shaded by height, to judge an island at a glance.

#include <filesystem>
#include <vector>

#include "engine/core/math.h"

namespace voxisle {

class Map;

class OverviewImage {
public:
    // Columns 0..sizeX-1 by 0..sizeZ-1 (clipped to the map), row z = 0 at the bottom.
    static std::vector<engine::Color32> Render(const Map& map, int sizeX, int sizeZ);
    // The same picture at most `maxSide` pixels on a side: one column of every square of
    // columns a pixel stands for.
    struct Picture {
        int width = 0, height = 0;
        std::vector<engine::Color32> pixels;  // bottom row first
    };
    static Picture Thumbnail(const Map& map, int sizeX, int sizeZ, int maxSide);
    // Render, written as a PNG; throws naming the file.
    static void Write(const std::filesystem::path& file, const Map& map, int sizeX, int sizeZ);
};

}  // namespace voxisle

#pragma once
// OverviewImage: a top-down picture of a generated area, one pixel per column coloured by the
// kind of its top cell (sea blue by depth, sand, grass and plants green, rock grey, trees dark
// green) and shaded by height, to judge an island at a glance. It pictures the map, or any store
// of cells (a save's copy of them, on another thread) with the catalogue's colours taken before.

#include <array>
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/core/math.h"

namespace voxisle {

class Map;

class OverviewImage {
public:
    struct Picture {
        int width = 0, height = 0;
        std::vector<engine::Color32> pixels;  // bottom row first
    };
    // The picture colour of each kind id, and the water's id (-1 without one).
    struct Palette {
        std::array<engine::Color32, 256> colors{};
        int water = -1;
        static Palette OfCatalogue();  // of the installed kinds; main thread
    };
    // What is pictured: a column's highest non-empty y (-1 for none) and a cell's kind id.
    struct Cells {
        std::function<int(int x, int z)> top;
        std::function<int(int x, int y, int z)> id;
        static Cells Of(const Map& map);
    };

    // Columns 0..sizeX-1 by 0..sizeZ-1 (clipped to the map), row z = 0 at the bottom.
    static std::vector<engine::Color32> Render(const Map& map, int sizeX, int sizeZ);
    // The same picture of `cells` at most `maxSide` pixels on a side: one column of every
    // square of columns a pixel stands for.
    static Picture Thumbnail(const Cells& cells, const Palette& palette, int sizeX, int sizeZ,
                             int maxSide);
    // Render, written as a PNG; throws naming the file.
    static void Write(const std::filesystem::path& file, const Map& map, int sizeX, int sizeZ);
};

}  // namespace voxisle

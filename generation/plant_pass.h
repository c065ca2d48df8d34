#pragma once
// PlantPass: the island's grass and plants: every dirt cell under an empty cell that the sky light
// reaches turns to grass, and the cell above takes a plant drawn from the flora list.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "generation/height_map.h"
#include "generation/random_block.h"
#include "world/column_light.h"
#include "world/data_block.h"
#include "world/map.h"

namespace voxisle {

class SunLightmap;

class PlantPass {
public:
    struct Kinds {
        DataBlock dirt, grass;
        int grassLight;  // the sky light above a dirt cell that turns it to grass
    };

    // Columns 0 ... maxX - 1 by 0 ... maxZ - 1, on the map's sky light. The plants are drawn from
    // engine::Random in the order x outer, z inner, upwards, one draw a grass cell; `heights`
    // (when given) holds the column tops and follows the plants.
    static void Run(Map& map, int maxX, int maxZ, Kinds kinds, std::span<const RandomBlock> flora,
                    HeightMap* heights);

private:
    // The lowest exposed dirt cell of a column (y -1 for none) and the plant drawn for it (a
    // packed DataBlock, 0 for none); the others of a column, rare, go in a list.
    struct Lowest {
        std::int16_t y = -1;
        std::uint16_t plant = 0;
    };
    struct Higher {
        std::size_t column;
        int y;
        std::uint16_t plant;
    };

    PlantPass(Map& map, int maxZ, Kinds kinds, HeightMap* heights);
    void RunStrip(int x0, int x1, std::span<const RandomBlock> flora);
    // Chunk by chunk, x fastest: the order of the strip's cells in memory.
    template <class Visit>
    void ForEachColumn(int x0, int x1, Visit&& visit) const;
    std::size_t Column(int x0, int x, int z) const;  // the index in `lowest`
    // Turns the column's exposed dirt to grass and lists it.
    void Find(int x0, int x, int z);
    void Plant(int x, int y, int z, std::uint16_t packed) const;  // nothing for 0
    // Cells that may be empty, by the column's light masks.
    std::uint32_t MayBeEmpty(const ColumnLight& masks) const;

    static constexpr int AHEAD = Chunk::X_SIZE;  // columns: the next row's in the chunk

    Map& map;
    HeightMap* heights;
    const SunLightmap& sun;
    Kinds kinds;
    int maxZ;
    bool dirtStops, emptyIsOpen;  // whether the light masks tell dirt and empty cells apart
    std::vector<Lowest> lowest;   // of the strip's columns, x outer
    std::vector<Higher> higher;
};

}  // namespace voxisle

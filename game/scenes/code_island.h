#pragma once
// CodeIsland: a small island written straight into the map, for the game scene to start on until
// generated worlds arrive: grass, dirt, sand and rock ground with hills, a sea around it and a
// lake in it, a cave dug into a hill with a lamp inside, and a few trees.

#include "world/map.h"

namespace voxisle {

class CodeIsland {
public:
    static constexpr int SIZE = 96;       // cells along x and z, from the world's corner
    static constexpr int SEA_LEVEL = 20;  // the highest water cell of the sea and the lake

    // Writes the island's cells (no light; no meshes). The catalogue must hold the shipped
    // nature and decor kinds; throws std::runtime_error naming a missing one.
    static void Build(Map& map);
    static int GroundHeight(int x, int z);  // the y of the island's top ground cell, before digging
};

}  // namespace voxisle

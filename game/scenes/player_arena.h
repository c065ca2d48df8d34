#pragma once
// PlayerArena: a flat test ground written straight into the map, with one course for each thing
// the player does, laid out around the spot where the game places the player (32, 10, 32),
// looking along +z:
//   +z  a wall two cells thick (z 37 and 38, x 28 ... 36, y 10 ... 12) with a door at x 34;
//   +x  a stair at (35, 10, 32), lower step first, then a platform one cell high (x 36 ... 40);
//   -z  a pool, water from y 6 to 9 (x 30 ... 34, z 24 ... 29);
//   -x  a single block at (29, 10, 32) to jump onto.

#include "world/map.h"
#include "world/vector3i.h"

namespace voxisle {

class PlayerArena {
public:
    static constexpr int SIZE = 64;       // cells along x and z, from the world's corner
    static constexpr int GROUND_TOP = 9;  // the highest floor cell; players stand at y 10
    static constexpr Vector3i DOOR{34, 10, 37};
    static constexpr Vector3i STAIR{35, 10, 32};
    static constexpr Vector3i JUMP_BLOCK{29, 10, 32};

    // Writes the cells (with the door's hooks; no light, no meshes). The catalogue must hold the
    // shipped nature and building kinds; throws std::runtime_error naming a missing one.
    static void Build(Map& map);
};

}  // namespace voxisle

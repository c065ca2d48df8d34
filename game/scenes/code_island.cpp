/*
 * Builds a fixed island from formulas and constants, with no randomness, so each build gives the
 * same cells. GroundHeight is the single source of the terrain's shape: FillGround stacks the
 * columns from it and PlantTree asks it where a trunk stands. Build depends on its order, as the
 * cave is carved out of ground already filled and the leaves go only into cells that are still
 * empty. Block kinds are looked up by name, and a missing one throws.
 */
#include "game/scenes/code_island.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "world/blocks.h"
#include "world/map_manager.h"

namespace voxisle {

namespace {

// A round bump of `height` at (cx, cz), falling off over about `radius` cells.
double Bump(int x, int z, double cx, double cz, double height, double radius) {
    const double dx = x - cx, dz = z - cz;
    // At a distance of `radius` about 37% of the height is left (1/e), and at twice that about 2%.
    return height * std::exp(-(dx * dx + dz * dz) / (radius * radius));
}

double SmoothStep(double edge0, double edge1, double v) {
    const double t = std::clamp((v - edge0) / (edge1 - edge0), 0.0, 1.0);
    // The curve is flat at both ends, so the slope joins level ground without a crease.
    return t * t * (3.0 - 2.0 * t);
}

const Block& Kind(const char* name) {
    const Block* kind = MapManager::FindBlock(name);
    if (kind == nullptr) throw std::runtime_error(std::string("CodeIsland: no block kind ") + name);
    return *kind;
}

constexpr double CENTRE = CodeIsland::SIZE / 2.0;
constexpr int PLATEAU = 24;  // inland ground, above the sea
constexpr int SEABED = 12;

// The cave: a tunnel along +z into the big hill, ending in a room with a lamp in its far wall.
constexpr int CAVE_X = 66, CAVE_FLOOR = 26, TUNNEL_START_Z = 50, ROOM_Z = 68, ROOM_END_Z = 73;

struct Tree {
    int x, z, trunk;
};
constexpr Tree TREES[] = {{44, 38, 5}, {58, 42, 4}, {40, 60, 5}, {61, 59, 4},
                          {27, 50, 5}, {54, 27, 4}, {34, 66, 4}};

void FillGround(Map& map) {
    const DataBlock rock(&Kind(Blocks::rock)), dirt(&Kind(Blocks::dirt));
    const DataBlock grass(&Kind(Blocks::grass)), sand(&Kind(Blocks::sand));
    const DataBlock water(&Kind(Blocks::water));
    for (int z = 0; z < CodeIsland::SIZE; ++z) {
        for (int x = 0; x < CodeIsland::SIZE; ++x) {
            const int top = CodeIsland::GroundHeight(x, z);
            const bool shore = top <= CodeIsland::SEA_LEVEL + 1;
            const bool peak = top >= 36;
            for (int y = 0; y <= top; ++y) {
                DataBlock cell = rock;
                // The top three cells are soil, and the next line then replaces the surface one.
                // An inland top of 24 gives rock up to 21, dirt at 22 and 23, and grass at 24.
                if (y > top - 3) cell = shore ? sand : dirt;
                if (y == top && !shore) cell = peak ? rock : grass;
                map.SetBlock(x, y, z, cell);
            }
            // Runs only where the ground lies below sea level, which fills the sea and any low
            // hollow inland alike.
            for (int y = top + 1; y <= CodeIsland::SEA_LEVEL; ++y) map.SetBlock(x, y, z, water);
        }
    }
}

void DigCave(Map& map) {
    const DataBlock air;
    for (int z = TUNNEL_START_Z; z < ROOM_Z; ++z) {
        for (int y = CAVE_FLOOR; y < CAVE_FLOOR + 3; ++y) {
            for (int x = CAVE_X - 1; x <= CAVE_X + 1; ++x) map.SetBlock(x, y, z, air);
        }
    }
    for (int z = ROOM_Z; z <= ROOM_END_Z; ++z) {
        for (int y = CAVE_FLOOR; y < CAVE_FLOOR + 4; ++y) {
            for (int x = CAVE_X - 3; x <= CAVE_X + 3; ++x) map.SetBlock(x, y, z, air);
        }
    }
    // One cell past the room's last z, so the lamp sits in the wall instead of floating in the
    // room.
    map.SetBlock(CAVE_X, CAVE_FLOOR + 2, ROOM_END_Z + 1, &Kind("Lamp"));
}

void PlantTree(Map& map, const Tree& tree) {
    const int ground = CodeIsland::GroundHeight(tree.x, tree.z);
    if (ground <= CodeIsland::SEA_LEVEL + 1) return;  // no trees on the beach or in water
    const Block& wood = Kind(Blocks::wood);
    const Block& leaf = Kind(Blocks::leaf);
    const int crown = ground + tree.trunk;
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dz = -2; dz <= 2; ++dz) {
            for (int dx = -2; dx <= 2; ++dx) {
                // Rounds the cube into a ball: offset (2, 1, 0) sums to 5 and stays, (2, 1, 1)
                // sums to 6 and is left out.
                if (dx * dx + dy * dy + dz * dz > 5) continue;
                if (map.GetBlock(tree.x + dx, crown + dy, tree.z + dz).IsEmpty()) {
                    map.SetBlock(tree.x + dx, crown + dy, tree.z + dz, &leaf);
                }
            }
        }
    }
    // Written after the leaves so that the wood replaces those in the middle column. With ground
    // 24 and trunk 5 the wood fills 25 to 29, and leaves reach up to 31.
    for (int y = ground + 1; y <= crown; ++y) map.SetBlock(tree.x, y, tree.z, &wood);
}

}  // namespace

int CodeIsland::GroundHeight(int x, int z) {
    const double dx = x - CENTRE, dz = z - CENTRE;
    const double fromCentre = std::sqrt(dx * dx + dz * dz);
    // The plateau holds to 34 cells from the centre and reaches the seabed at 46; halfway, at 40,
    // the base is 24 - 12 * 0.5 = 18. The ripple and bumps are added on top.
    double height = PLATEAU - (PLATEAU - SEABED) * SmoothStep(34.0, 46.0, fromCentre);
    height += 1.5 * std::sin(x * 0.23) * std::cos(z * 0.19);
    height += Bump(x, z, 66, 70, 16, 12);  // the big hill with the cave
    height += Bump(x, z, 74, 40, 11, 10);
    height += Bump(x, z, 34, 74, 9, 9);
    height += Bump(x, z, 30, 30, 8, 9);     // the rise the game starts on
    height -= Bump(x, z, 50, 50, 11, 7.7);  // the lake
    return static_cast<int>(std::lround(height));
}

void CodeIsland::Build(Map& map) {
    FillGround(map);
    DigCave(map);
    for (const Tree& tree : TREES) PlantTree(map, tree);
}

}  // namespace voxisle

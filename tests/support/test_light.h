#pragma once
// Light levels put straight into the light maps of the current test world, without spreading
// them, so a test states the light around a cell as plainly as its blocks.

#include "world/vector3i.h"

namespace voxisle::test {

// Columns x, z in min ... max (inclusive) get no direct sun at any height.
void DarkenSky(Vector3i min, Vector3i max);
// The cell's stored indirect sky level becomes exactly `level`, whatever its block; its column
// must be dark where the cell is (throws otherwise).
void SetSkyLight(Vector3i pos, int level);

}  // namespace voxisle::test

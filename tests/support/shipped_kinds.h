#pragma once
// The block kinds of every shipped block set, read from the source tree's assets and the atlas
// the build painted, for tests that mesh or query real block data.

#include <vector>

#include "catalogue/asset_library.h"
#include "world/block.h"
#include "world/block_set.h"

namespace voxisle::test {

// Loaded once per test program: reading the atlas and the models again for every test would
// cost more than most of the tests themselves.
AssetLibrary& ShippedAssets();
std::vector<BlockSet*> ShippedBlockSets();  // every set, in the library's order
std::vector<Block*> ShippedKinds();         // every kind of every set, in set order
// Installs every shipped set as the catalogue of the current map, as a game with all of them
// configured does. The current map's MapManager must exist (a TestWorld makes one).
void InstallShippedKinds();

// The kinds the cube rule culls (the cube family and ground): a side is drawn exactly when the
// cell across it is see-through, never at the world's floor; buried in opaque cells they vanish.
bool IsCubeLike(const Block* kind);

}  // namespace voxisle::test

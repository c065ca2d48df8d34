/*
 * Loads the asset library on first use and derives from it the lists of sets and kinds that tests
 * install or walk. The lists hold pointers and not copies, so a change a test makes to a kind is
 * seen by later tests in the same program.
 */
#include "support/shipped_kinds.h"

#include <memory>
#include <string>

#include "blocks/cube_family_block.h"
#include "blocks/ground_block.h"
#include "world/map_manager.h"

namespace voxisle::test {

AssetLibrary& ShippedAssets() {
    static const std::unique_ptr<AssetLibrary> library = AssetLibrary::Load(AssetFolders::Built());
    return *library;
}

std::vector<BlockSet*> ShippedBlockSets() {
    std::vector<BlockSet*> sets;
    for (const std::string& name : ShippedAssets().BlockSetNames()) {
        sets.push_back(ShippedAssets().FindBlockSet(name));
    }
    return sets;
}

std::vector<Block*> ShippedKinds() {
    std::vector<Block*> kinds;
    for (const BlockSet* set : ShippedBlockSets()) {
        kinds.insert(kinds.end(), set->GetBlocks().begin(), set->GetBlocks().end());
    }
    return kinds;
}

void InstallShippedKinds() { MapManager::instance()->SetBlockSet(ShippedBlockSets()); }

// A null kind gives false, since dynamic_cast of a null pointer yields null.
bool IsCubeLike(const Block* kind) {
    return dynamic_cast<const CubeFamilyBlock*>(kind) != nullptr ||
           dynamic_cast<const GroundBlock*>(kind) != nullptr;
}

}  // namespace voxisle::test

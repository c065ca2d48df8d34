/*
 * Loads the shipped assets and checks them against the names and classes that the code relies on.
 * The kinds of all block sets are first gathered into one list, then each expected name is looked
 * up in it and tested for its class, and finally every kind is initialised.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "blocks/cactus_block.h"
#include "blocks/cross_block.h"
#include "blocks/cube_family_block.h"
#include "blocks/fluid_block.h"
#include "blocks/ground_block.h"
#include "catalogue/asset_library.h"
#include "world/blocks.h"

namespace voxisle {
namespace {

// Each instance is a plain function, so the table can hold one pointer per row. The cast also
// accepts classes derived from T, and a null kind gives false.
template <class T>
bool Is(const Block* kind) {
    return dynamic_cast<const T*>(kind) != nullptr;
}

// Generators, ground and plants look these kinds up by name and rely on their class.
TEST(ShippedAssets, HoldEveryNamedKindWithItsClass) {
    const auto library = AssetLibrary::Load(AssetFolders::Built());
    const std::vector<std::pair<const char*, bool (*)(const Block*)>> expected = {
        {Blocks::dirt, Is<GroundBlock>},     {Blocks::grass, Is<GroundBlock>},
        {Blocks::snow, Is<GroundBlockNew>},  {Blocks::sand, Is<CubeBlock>},
        {Blocks::rock, Is<CubeBlock>},       {Blocks::water, Is<FluidBlock>},
        {Blocks::ice, Is<CubeBlock>},        {Blocks::fire, Is<CrossBlock>},
        {Blocks::wood, Is<CubeBlock>},       {Blocks::leaf, Is<CubeBlock>},
        {Blocks::cactus, Is<CactusBlock>},   {Blocks::pumpkin, Is<CubeBlock>},
        {Blocks::flower, Is<CrossBlock>},    {Blocks::fungus, Is<CrossBlock>},
        {Blocks::bedrock, Is<BedrockBlock>}, {Blocks::brick, Is<CubeBlock>},
        {Blocks::TNT, Is<CubeBlock>},        {Blocks::fireplace, Is<CubeBlock>},
    };
    // One list over all sets, because the table says nothing about which set a kind belongs to.
    std::vector<Block*> kinds;
    for (const std::string& set : library->BlockSetNames()) {
        const std::vector<Block*>& listed = library->FindBlockSet(set)->GetBlocks();
        kinds.insert(kinds.end(), listed.begin(), listed.end());
    }
    for (const auto& [name, hasClass] : expected) {
        const Block* found = BlockSet::FindBlock(kinds, name);
        // Ends the test with the missing name, so that hasClass does not report an absent kind as
        // one of the wrong class.
        ASSERT_NE(found, nullptr) << name;
        EXPECT_TRUE(hasClass(found)) << name;
    }
    // Installing a catalogue initialises every kind; none may find its data lacking.
    for (Block* kind : kinds) EXPECT_NO_THROW(kind->Init()) << kind->name;
}

}  // namespace
}  // namespace voxisle

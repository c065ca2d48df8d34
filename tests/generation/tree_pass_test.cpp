#include "generation/tree_pass.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "support/test_world.h"
#include "world/map_utils.h"

namespace voxisle {
namespace {

// Records where it was asked to grow.
class RecordingTree : public VoxelTree {
public:
    std::vector<Vector3i> grown;
    void Generate(Vector3i pos, HeightMap*) override { grown.push_back(pos); }
};

// Stripes of stone-topped (the ground here) and glass-topped columns at two heights.
TEST(TreePassTest, TreesGrowOnlyOnTheGroundBlockFromTheCellAbove) {
    test::TestWorld world;
    const int size = 256;
    for (int z = 0; z < size; ++z) {
        for (int x = 0; x < size; ++x) {
            const int top = 20 + (x / 8) % 2;
            world.map->SetBlock(x, top, z, (z / 8) % 2 == 0 ? &world.stone : &world.glass);
        }
    }
    engine::SceneObject* obj = engine::SceneObject::Create("Trees");
    std::vector<VoxelTree*> trees{obj->Attach<RecordingTree>(), obj->Attach<RecordingTree>()};
    engine::Random::InitState(9);
    TreePass::Run(*world.map, size, size, &world.stone, trees);

    std::size_t total = 0;
    for (VoxelTree* tree : trees) {
        const auto& grown = static_cast<RecordingTree*>(tree)->grown;
        EXPECT_FALSE(grown.empty());  // both kinds are picked
        for (Vector3i p : grown) {
            EXPECT_EQ(world.map->GetBlock(p - Vector3i::up).GetBlock(), &world.stone)
                << p.ToString();
            EXPECT_EQ(MapUtils::GetMaxY(*world.map, p.x, p.z), p.y - 1);
        }
        total += grown.size();
    }
    // One column in 700 is tried, and half the columns are ground: 256 * 256 / 1400 = 47.
    EXPECT_GT(total, 25u);
    EXPECT_LT(total, 75u);
}

TEST(TreePassTest, NothingGrowsWithoutTreesOrGroundOrOffTheMap) {
    test::TestWorld world;
    world.map->SetBlock(5, 0, 5, &world.stone);
    TreePass::Run(*world.map, 2048, 2048, &world.stone, {});  // no trees: no pick from nothing
    engine::SceneObject* obj = engine::SceneObject::Create("Trees");
    RecordingTree* tree = obj->Attach<RecordingTree>();
    const std::vector<VoxelTree*> trees{tree};
    TreePass::Run(*world.map, 64, 64, nullptr, trees);  // no ground: empty tops do not count
    EXPECT_TRUE(tree->grown.empty());
}

}  // namespace
}  // namespace voxisle

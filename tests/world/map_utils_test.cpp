/*
 * Checks the helpers that work on a whole map: finding the top of a column, clearing the world
 * with its light, and marking chunk renderers dirty. The tests write blocks to bring chunks and
 * renderers into being, call a helper, then read back slots, light levels or dirty flags. The
 * lightmaps are reached through instance() and not through the map, so clearing has to reset them
 * as well.
 */
#include "world/map_utils.h"

#include <gtest/gtest.h>

#include <vector>

#include "edit/map_setup.h"
#include "engine/core/scene_object.h"
#include "lighting/direct_sun_lightmap.h"
#include "lighting/glow_lightmap.h"
#include "lighting/sun_lightmap.h"
#include "meshing/chunk_renderer.h"
#include "support/test_world.h"

namespace voxisle {
namespace {

// The extra writes make chunks that hold nothing in the tested column, so the search can't stop at
// the highest existing chunk. For the floor case it must pass the chunks at y 224 ... 255 and 96
// ... 127 before it finds the block at 0.
TEST(MapUtilsTest, GetMaxYFindsTheHighestCellOfAColumn) {
    struct Case {
        const char* what;
        std::vector<int> ys;
        int expected;
    };
    const Case cases[] = {
        {"empty column", {}, -1},
        {"floor", {0}, 0},
        {"two chunks apart", {40, 200}, 200},
        {"top of the world", {3, 255}, 255},
        {"chunk top", {31}, 31},
        {"chunk bottom", {32}, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestWorld world;
        for (int y : c.ys) world.map->SetBlock(700, y, 1023, &world.stone);
        world.map->SetBlock(701, 250, 1023, &world.stone);  // a neighbouring column is not counted
        world.map->SetBlock(700, 120, 1023, DataBlock());   // an empty write creates a chunk only
        EXPECT_EQ(MapUtils::GetMaxY(*world.map, 700, 1023), c.expected);
    }
}

TEST(MapUtilsTest, ClearEmptiesEverySlotAndDestroysTheRenderers) {
    test::TestWorld world;
    world.map->SetBlock(1, 2, 3, &world.stone);
    world.map->SetBlock(1000, 200, 900, &world.glass);
    // The two cells lie in different chunks, and each chunk has one renderer under the map.
    EXPECT_EQ(world.map->GetTransform().Children().size(), 2u);

    MapSetup::Clear(*world.map);
    for (int i = 0; i < ChunkGrid::ARRAY_SIZE; ++i) ASSERT_EQ(world.map->GetChunk(i), nullptr);
    EXPECT_TRUE(world.map->GetBlock(1, 2, 3).IsEmpty());
    EXPECT_TRUE(world.map->GetTransform().Children().empty());

    world.map->SetBlock(1, 2, 3, &world.water);  // the map is usable again
    EXPECT_EQ(world.map->GetBlock(1, 2, 3), DataBlock(&world.water));
}

TEST(MapUtilsTest, ClearDarkensTheLightSoTheNextWorldIsLitAfresh) {
    test::TestWorld world;
    const Vector3i under(40, 10, 40);  // shaded by a roof, then open sky in the next world
    world.map->SetBlock(under + Vector3i(0, 5, 0), &world.stone);
    world.map->SetBlock(under + Vector3i(3, 0, 0), &world.lamp);
    MapSetup::ComputeLight();
    // Both lights must be in effect before the clear, or the zeros checked afterwards would prove
    // nothing.
    ASSERT_LT(SunLightmap::instance()->GetLight(under), 15);
    ASSERT_GT(GlowLightmap::instance()->GetLight(under), 0);

    MapSetup::Clear(*world.map);
    EXPECT_EQ(DirectSunLightmap::instance()->GetRay(under.x, under.z), SunRay());
    EXPECT_EQ(SunLightmap::instance()->GetIndirectLight(under), 0);
    EXPECT_EQ(GlowLightmap::instance()->GetLight(under), 0);
    // This block lies below the cell, leaving it open to the sky. A roof height left over from the
    // old world would still shade it.
    world.map->SetBlock(under - Vector3i::up, &world.stone);
    MapSetup::ComputeLight();
    EXPECT_EQ(SunLightmap::instance()->GetLight(under), 15);
    EXPECT_EQ(GlowLightmap::instance()->GetLight(under), 0);
}

TEST(MapUtilsTest, DirtyMarksReachOnlyExistingChunks) {
    test::TestWorld world;
    world.map->SetBlock(0, 0, 0, &world.stone);
    ChunkRenderer* renderer = ChunkRenderer::Of(*world.map->GetChunk(0));

    // Cells outside the world must be dropped, not wrapped or clamped into chunk 0, the only chunk
    // here.
    MapUtils::MarkBlockAsDirty(*world.map, -1, 0, 0);
    MapUtils::MarkBlockAsDirty(*world.map, 1024, 0, 0);
    MapUtils::MarkBlockAsDirty(*world.map, 40, 0, 0);  // no chunk there
    MapUtils::MarkChunkAsDirtyLight(*world.map, 8);    // no chunk there either
    EXPECT_FALSE(renderer->dirty);
    EXPECT_FALSE(renderer->lightDirty);
    EXPECT_EQ(world.map->GetChunk(8), nullptr);

    // The last cell of chunk 0 on all three axes. The mesh and light flags are separate, so each
    // call raises just its own.
    MapUtils::MarkBlockAsDirty(*world.map, Vector3i(31, 31, 31));
    EXPECT_TRUE(renderer->dirty);
    EXPECT_FALSE(renderer->lightDirty);
    MapUtils::MarkChunkAsDirtyLight(*world.map, 0);
    EXPECT_TRUE(renderer->lightDirty);
}

// Each chunk border the cell touches doubles the count, unless the world ends there. Cell (1023,
// 255, 480) touches three, but only z = 480 = 15 * 32 has a chunk beyond it, which gives 2.
TEST(MapUtilsTest, LightMarksReachEveryChunkSamplingTheCell) {
    struct Case {
        const char* what;
        Vector3i cell;
        int marked;
    };
    // Chunk (5 3 5) spans cells 160 ... 191 along x and z and 96 ... 127 along y.
    const Case cases[] = {
        {"inside", {170, 100, 170}, 1},          {"on a face", {160, 100, 170}, 2},
        {"on an edge", {191, 127, 170}, 4},      {"on a corner", {160, 96, 191}, 8},
        {"on the world's corner", {0, 0, 0}, 1}, {"on the world's top edge", {1023, 255, 480}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestWorld world;
        const ChunkPosition home = WorldPosition::ToChunkPosition(c.cell);
        // Marks don't create chunks, so the surrounding ones must exist before they can be
        // counted.
        const std::vector<ChunkRenderer*> renderers = test::CreateChunksAround(*world.map, c.cell);
        MapUtils::MarkLightAsDirty(*world.map, c.cell);
        int marked = 0;
        for (const ChunkRenderer* renderer : renderers) {
            marked += renderer->lightDirty;
            EXPECT_FALSE(renderer->dirty);
        }
        EXPECT_EQ(marked, c.marked);
        // The count alone could be right with the cell's own chunk left out.
        EXPECT_TRUE(world.map->GetChunk(home.ToIndex())->chunkRenderer->lightDirty);
    }
}

}  // namespace
}  // namespace voxisle

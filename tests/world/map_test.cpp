/*
 * Checks which map is current, how cells outside the world behave, when chunks come into being and
 * where their renderers sit. Each test builds its own TestWorld, which supplies a map and sample
 * blocks, so tests start without chunks. Writes go in by one route, and the tests read back by
 * others to see that they reach the same chunk and cell.
 */
#include "world/map.h"

#include <gtest/gtest.h>

#include "edit/map_setup.h"
#include "engine/core/scene_object.h"
#include "meshing/chunk_renderer.h"
#include "support/test_world.h"

namespace voxisle {
namespace {

// Adds each comparison as 0 or 1. GetChunk only looks a slot up, so counting creates no chunks.
int CountChunks(const Map& map) {
    int count = 0;
    for (int i = 0; i < ChunkGrid::ARRAY_SIZE; ++i) count += map.GetChunk(i) != nullptr;
    return count;
}

TEST(MapTest, CreateMakesTheCurrentMapOnAMapObject) {
    test::TestWorld world;
    EXPECT_EQ(Map::instance(), world.map);
    EXPECT_EQ(world.map->Object().Name(), "Map");
    EXPECT_NE(world.map->Object().Find<MapManager>(), nullptr);
    EXPECT_EQ(MapManager::instance(), world.map->Object().Find<MapManager>());

    Map* second = MapSetup::Create();  // the last map to wake is the current one
    EXPECT_EQ(Map::instance(), second);
    // With the current map destroyed there is none: the older map is not reinstated.
    second->Destroy();
    EXPECT_EQ(Map::instance(), nullptr);
}

TEST(MapTest, DestroyingAnOlderMapLeavesTheNewerOneCurrent) {
    test::TestWorld world;
    Map* newer = MapSetup::Create();  // a loaded save replacing the world
    // A dying map may clear the current pointer only if it points to itself, or the newer map
    // would be lost.
    engine::DestroyNow(&world.map->Object());
    EXPECT_EQ(Map::instance(), newer);
}

TEST(MapTest, OutsideTheWorldReadsEmptyAndIgnoresWrites) {
    test::TestWorld world;
    // One step past each face of the 1024 x 256 x 1024 world.
    const Vector3i outside[] = {{-1, 0, 0},   {0, -1, 0},  {0, 0, -1},
                                {1024, 0, 0}, {0, 256, 0}, {0, 0, 1024}};
    for (Vector3i p : outside) {
        SCOPED_TRACE(p.ToString());
        world.map->SetBlock(p, &world.stone);
        EXPECT_TRUE(world.map->GetBlock(p).IsEmpty());
    }
    EXPECT_EQ(CountChunks(*world.map), 0);
}

TEST(MapTest, WritesCreateChunksLazilyEvenForEmptyCells) {
    test::TestWorld world;
    EXPECT_EQ(world.map->GetChunk(513), nullptr);
    // Divided by 32, the cell falls in chunk (0, 1, 2), whose slot is 2 * 256 + 0 * 8 + 1 = 513.
    world.map->SetBlock(5, 40, 70, DataBlock());
    Chunk* chunk = world.map->GetChunk(513);
    ASSERT_NE(chunk, nullptr);
    EXPECT_EQ(chunk->position, ChunkPosition(0, 1, 2));
    EXPECT_EQ(CountChunks(*world.map), 1);

    EXPECT_EQ(world.map->GetChunk(100), nullptr);
    Chunk* created = world.map->GetChunkInstance(100);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->index, 100);
    EXPECT_EQ(created->position, ChunkIndex::ToPosition(100));
    EXPECT_EQ(world.map->GetChunkInstance(100), created);
    EXPECT_EQ(world.map->GetChunk(ChunkIndex::ToPosition(100)), created);
}

TEST(MapTest, EveryAccessorReachesTheSameCell) {
    test::TestWorld world;
    // Chunk (1, 2, 31), local cell (1, 0, 31): the bottom layer of its chunk.
    const Vector3i p(33, 64, 1023);
    const ChunkBlockIndex index = WorldPosition::ToChunkAndBlockIndex(p.x, p.y, p.z);
    world.map->SetBlock(p, DataBlock(&world.glass, BlockDirection::Left));
    const DataBlock expected(&world.glass, BlockDirection::Left);
    EXPECT_EQ(world.map->GetBlock(p.x, p.y, p.z), expected);
    EXPECT_EQ(world.map->GetBlock(index), expected);
    EXPECT_EQ(world.map->GetBlock(index.chunk, index.block), expected);
    EXPECT_EQ(
        world.map->GetChunk(index.chunk)->GetBlock(WorldPosition::ToBlockPosition(p.x, p.y, p.z)),
        expected);

    world.map->SetBlock(index, DataBlock(&world.water));
    EXPECT_EQ(world.map->GetBlock(p), DataBlock(&world.water));
    // At y = 63 the read crosses into the chunk below, which was not created.
    EXPECT_TRUE(world.map->GetBlock(p.x, p.y - 1, p.z).IsEmpty());
    EXPECT_TRUE(
        world.map->GetBlock(WorldPosition::ToChunkIndex(0, 0, 0), 0).IsEmpty());  // no chunk
}

TEST(MapTest, ChunkRendererSitsUnderTheMapAtTheChunksPlace) {
    test::TestWorld world;
    Chunk* chunk = world.map->GetChunkInstance(3, 0, 5);
    ASSERT_NE(chunk->chunkRenderer, nullptr);
    engine::SceneObject& object = chunk->chunkRenderer->Object();
    EXPECT_EQ(object.Name(), "(3 0 5)");
    EXPECT_EQ(object.GetTransform().Parent(), &world.map->GetTransform());
    // Chunk position times 32 cells: 3 * 32 = 96 and 5 * 32 = 160.
    EXPECT_EQ(object.GetTransform().LocalPosition(), engine::Vector3(96, 0, 160));
    EXPECT_EQ(&ChunkRenderer::Of(*chunk)->GetChunk(), chunk);
    EXPECT_FALSE(chunk->chunkRenderer->dirty);
    EXPECT_FALSE(chunk->chunkRenderer->lightDirty);
}

}  // namespace
}  // namespace voxisle

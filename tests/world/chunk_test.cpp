/*
 * These tests write cells through a chunk or the map and read them back from a chunk by packed
 * index, by position or through its six neighbour getters. A getter starts from an index inside
 * its own chunk and may have to continue in an adjacent chunk, so the cases cover inner cells,
 * chunk borders, world faces and an absent neighbour.
 */
#include "world/chunk.h"

#include <gtest/gtest.h>

#include "support/test_world.h"

namespace voxisle {
namespace {

using Getter = DataBlock (Chunk::*)(int) const;

TEST(ChunkTest, NewChunkHoldsOnlyEmptyCells) {
    test::TestWorld world;
    Chunk* chunk = world.map->GetChunkInstance(ChunkPosition(1, 2, 3));
    for (int i = 0; i < Chunk::ARRAY_SIZE; ++i) ASSERT_TRUE(chunk->GetBlock(i).IsEmpty()) << i;
}

TEST(ChunkTest, CellsAreStoredAtTheirBlockIndex) {
    test::TestWorld world;
    Chunk* chunk = world.map->GetChunkInstance(0);
    chunk->SetBlock(2, 3, 4, DataBlock(&world.stone));
    // The index is y + 32x + 1024z: 3 + 64 + 4096 = 4163 for cell (2, 3, 4).
    EXPECT_EQ(chunk->GetBlock(4163), DataBlock(&world.stone));
    EXPECT_EQ(chunk->GetBlock(BlockPosition(2, 3, 4)), DataBlock(&world.stone));
    chunk->SetBlock(BlockPosition(31, 31, 31), DataBlock(&world.glass));
    // The highest corner packs to 31 + 992 + 31744 = 32767, the last slot of the array.
    EXPECT_EQ(chunk->GetBlock(Chunk::ARRAY_SIZE - 1), DataBlock(&world.glass));
}

// Each case writes a marker at the neighbour's world position (or, at the world's faces, where a
// step that wrapped around would land) and asks the chunk of `from` for it.
TEST(ChunkTest, NeighbourGettersCrossBordersAndStopAtTheWorldsFaces) {
    struct Case {
        const char* what;
        Vector3i from;
        Getter getter;
        Vector3i marker;
        bool found;
    };
    const Case cases[] = {
        {"inside, front", {5, 5, 5}, &Chunk::GetFrontBlock, {5, 5, 6}, true},
        {"inside, back", {5, 5, 5}, &Chunk::GetBackBlock, {5, 5, 4}, true},
        {"inside, right", {5, 5, 5}, &Chunk::GetRightBlock, {6, 5, 5}, true},
        {"inside, left", {5, 5, 5}, &Chunk::GetLeftBlock, {4, 5, 5}, true},
        {"inside, top", {5, 5, 5}, &Chunk::GetTopBlock, {5, 6, 5}, true},
        {"inside, bottom", {5, 5, 5}, &Chunk::GetBottomBlock, {5, 4, 5}, true},
        {"across +z", {40, 70, 31}, &Chunk::GetFrontBlock, {40, 70, 32}, true},
        {"across -z", {40, 70, 32}, &Chunk::GetBackBlock, {40, 70, 31}, true},
        {"across +x", {63, 70, 9}, &Chunk::GetRightBlock, {64, 70, 9}, true},
        {"across -x", {64, 70, 9}, &Chunk::GetLeftBlock, {63, 70, 9}, true},
        {"across +y", {9, 31, 9}, &Chunk::GetTopBlock, {9, 32, 9}, true},
        {"across -y", {9, 32, 9}, &Chunk::GetBottomBlock, {9, 31, 9}, true},
        {"world face +z", {7, 7, 1023}, &Chunk::GetFrontBlock, {7, 7, 0}, false},
        {"world face -z", {7, 7, 0}, &Chunk::GetBackBlock, {7, 7, 1023}, false},
        {"world face +x", {1023, 7, 7}, &Chunk::GetRightBlock, {0, 7, 7}, false},
        {"world face -x", {0, 7, 7}, &Chunk::GetLeftBlock, {1023, 7, 7}, false},
        {"world top", {7, 255, 7}, &Chunk::GetTopBlock, {7, 0, 7}, false},
        {"world floor", {7, 0, 7}, &Chunk::GetBottomBlock, {7, 255, 7}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh world for each case keeps the markers of earlier cases from being found by a
        // later one.
        test::TestWorld world;
        world.map->SetBlock(c.from, &world.stone);
        // At a world face the marker sits on the opposite side, so a getter that wrapped would
        // return water where an empty cell is expected.
        world.map->SetBlock(c.marker, &world.water);
        // Writing `from` has already created this chunk, so the lookup does not return null.
        const Chunk* chunk =
            world.map->GetChunk(WorldPosition::ToChunkIndex(c.from.x, c.from.y, c.from.z));
        const int index = WorldPosition::ToBlockIndex(c.from.x, c.from.y, c.from.z);
        EXPECT_EQ((chunk->*c.getter)(index), c.found ? DataBlock(&world.water) : DataBlock());
    }
}

TEST(ChunkTest, NeighbourInAMissingChunkIsEmpty) {
    test::TestWorld world;
    // z = 31 is the last layer of chunk (0, 0, 0), so the front neighbour belongs to chunk (0, 0,
    // 1), which no write has created.
    world.map->SetBlock(10, 10, 31, &world.stone);
    const Chunk* chunk = world.map->GetChunk(0);
    EXPECT_EQ(world.map->GetChunk(ChunkPosition(0, 0, 1)), nullptr);
    EXPECT_TRUE(chunk->GetFrontBlock(WorldPosition::ToBlockIndex(10, 10, 31)).IsEmpty());
    EXPECT_EQ(world.map->GetChunk(ChunkPosition(0, 0, 1)), nullptr);  // reading creates nothing
}

}  // namespace
}  // namespace voxisle

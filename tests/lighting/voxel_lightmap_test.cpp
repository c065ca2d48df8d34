/*
 * Checks VoxelLightmap, which keeps light levels in chunks that come into being on the first
 * store, not on a read. The tests cover its three ways to name a cell, reads off the map, and the
 * mark on the chunk renderer that tells when colours are out of date. Two tables then pin down the
 * rules for spreading and removing light. In both, the level goes in by reference and comes back
 * changed, so the cases check it along with the returned flag and the stored level.
 */
#include "lighting/voxel_lightmap.h"

#include <gtest/gtest.h>

#include "meshing/chunk_renderer.h"
#include "support/test_world.h"

namespace voxisle {
namespace {

// The values index the array in KindOf, so both must keep the same order. Case tables name kinds
// this way because the blocks belong to a world that is built anew for each case.
enum class Kind { Air, Glass, Water, Stone };

const Block* KindOf(const test::TestWorld& world, Kind kind) {
    const Block* kinds[] = {nullptr, &world.glass, &world.water, &world.stone};
    return kinds[static_cast<int>(kind)];
}

// The light-dirty mark of the chunk holding pos, cleared by the reading.
bool TakeLightDirty(const Map& map, Vector3i pos) {
    // The chunk at pos must already exist, since the result is dereferenced; the tests place a
    // block there first, even an empty one.
    ChunkRenderer& renderer = *ChunkRenderer::Of(*map.GetChunk(WorldPosition::ToChunkIndex(pos)));
    const bool dirty = renderer.lightDirty;
    renderer.lightDirty = false;
    return dirty;
}

TEST(VoxelLightmapTest, EveryFormReachesTheSameCell) {
    // Both far corners of the map and cells on chunk borders, where a mistake in splitting a
    // position into chunk and block would show: 31 and 63 end a chunk, 32 starts one.
    const Vector3i cells[] = {{0, 0, 0}, {31, 32, 63}, {1023, 255, 1023}, {500, 7, 0}};
    for (Vector3i p : cells) {
        SCOPED_TRACE(p.ToString());
        test::TestWorld world;
        VoxelLightmap lightmap(*world.map);
        const ChunkBlockIndex index = WorldPosition::ToChunkAndBlockIndex(p);
        EXPECT_EQ(lightmap.GetLight(p), 0);
        EXPECT_EQ(lightmap.GetLight(index), 0);
        EXPECT_EQ(lightmap.GetChunk(index.chunk), nullptr);  // reading creates nothing

        lightmap.SetLight(p, 12);
        EXPECT_EQ(lightmap.GetLight(p.x, p.y, p.z), 12);
        EXPECT_EQ(lightmap.GetLight(index), 12);
        EXPECT_EQ(lightmap.GetChunk(index.chunk)->lights[index.block], 12);
        lightmap.SetLight(index, 4);
        EXPECT_EQ(lightmap.GetLight(p), 4);
        lightmap.SetLight(p.x, p.y, p.z, 9);
        EXPECT_EQ(lightmap.GetLight(index), 9);
        // Flipping the lowest bit of y gives a neighbour in the same chunk, on the map even at the
        // edges: 255 becomes 254 and 0 becomes 1.
        EXPECT_EQ(lightmap.GetLight(p.x, p.y ^ 1, p.z), 0);  // only that cell

        EXPECT_EQ(lightmap.Clear(p.x, p.y, p.z), 9);
        EXPECT_EQ(lightmap.GetLight(p), 0);
        EXPECT_EQ(lightmap.Clear(p.x, p.y, p.z), 0);
    }
}

TEST(VoxelLightmapTest, StoresMarkTheColoursOnlyWhenTheLevelChanges) {
    test::TestWorld world;
    const Vector3i p(40, 40, 40);
    world.map->SetBlock(p, DataBlock());
    VoxelLightmap lightmap(*world.map);
    // An unlit cell already reads 0, so storing 0 changes nothing and must not set the mark.
    lightmap.SetLight(p, 0);
    EXPECT_FALSE(TakeLightDirty(*world.map, p));
    lightmap.SetLight(p, 6);
    EXPECT_TRUE(TakeLightDirty(*world.map, p));
    lightmap.SetLight(p, 6);
    EXPECT_FALSE(TakeLightDirty(*world.map, p));
    lightmap.Clear(p.x, p.y, p.z);
    EXPECT_TRUE(TakeLightDirty(*world.map, p));
    lightmap.Clear(p.x, p.y, p.z);
    EXPECT_FALSE(TakeLightDirty(*world.map, p));
}

TEST(VoxelLightmapTest, OffTheMapOrWithoutLightChunkReadsDark) {
    test::TestWorld world;
    VoxelLightmap lightmap(*world.map);
    // Each point lies one cell beyond an edge of the 1024 by 256 by 1024 map.
    const Vector3i outside[] = {{-1, 0, 0}, {0, 256, 0}, {0, 0, 1024}, {1024, 0, 0}, {0, -1, 0}};
    for (Vector3i p : outside) {
        SCOPED_TRACE(p.ToString());
        EXPECT_EQ(lightmap.GetLight(p), 0);
        EXPECT_EQ(lightmap.Clear(p.x, p.y, p.z), 0);
    }
    // This cell is on the map but has no light chunk; clearing it must not create one.
    EXPECT_EQ(lightmap.Clear(40, 40, 40), 0);
    EXPECT_EQ(lightmap.GetChunk(WorldPosition::ToChunkIndex(40, 40, 40)), nullptr);
}

TEST(VoxelLightmapTest, SetMaxLightTakesTheCellsOpacityOff) {
    struct Case {
        const char* what;
        Kind kind;
        int stored, offered;
        bool raised;
        int passedOn, storedAfter;
    };
    // Air and glass take one level off and water two. An offer no greater than that cost is
    // refused with the level untouched, as is any offer to stone. Otherwise the reduced level is
    // passed back even when it is not stored: 10 into air leaves 9, which does not beat a stored
    // 9.
    const Case cases[] = {
        {"air below the offer", Kind::Air, 8, 10, true, 9, 9},
        {"air already that bright", Kind::Air, 9, 10, false, 9, 9},
        {"air and a level of one", Kind::Air, 0, 1, false, 1, 0},
        {"see-through like air", Kind::Glass, 0, 5, true, 4, 4},
        {"fluid costs two", Kind::Water, 3, 10, true, 8, 8},
        {"fluid and its own opacity", Kind::Water, 0, 2, false, 2, 0},
        {"opaque takes nothing", Kind::Stone, 0, 15, false, 15, 0},
    };
    const Vector3i p(64, 100, 31);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestWorld world;
        world.map->SetBlock(p, DataBlock(KindOf(world, c.kind)));
        VoxelLightmap lightmap(*world.map);
        lightmap.SetLight(p, static_cast<std::uint8_t>(c.stored));
        // Storing the starting level may have set the mark, so it is read off here; the check at
        // the end then sees the effect of SetMaxLight alone.
        TakeLightDirty(*world.map, p);

        auto light = static_cast<std::uint8_t>(c.offered);
        EXPECT_EQ(lightmap.SetMaxLight(WorldPosition::ToChunkAndBlockIndex(p), light), c.raised);
        EXPECT_EQ(light, c.passedOn);
        EXPECT_EQ(lightmap.GetLight(p), c.storedAfter);
        EXPECT_EQ(TakeLightDirty(*world.map, p), c.raised);
    }
}

TEST(VoxelLightmapTest, RemoveLightClearsOnlyCellsDimmerThanTheRemovedLevel) {
    struct Case {
        const char* what;
        int stored;  // -1: the light chunk does not exist
        int removing;
        bool cleared;
        int reported, storedAfter;
    };
    // Light loses at least one level per cell, so a cell lit by a neighbour of level 5 holds 4 at
    // most. A stored 5 must therefore have another source and stays, while 3 is cleared. The old
    // level is reported either way, and a dark cell counts as not cleared.
    const Case cases[] = {
        {"brighter: lit from elsewhere", 7, 5, false, 7, 7},
        {"as bright: lit from elsewhere", 5, 5, false, 5, 5},
        {"dimmer: cleared", 3, 5, true, 3, 0},
        {"dark", 0, 5, false, 0, 0},
        {"no light chunk", -1, 5, false, 0, 0},
    };
    const Vector3i p(1023, 0, 640);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestWorld world;
        world.map->SetBlock(p, DataBlock());
        VoxelLightmap lightmap(*world.map);
        const ChunkBlockIndex index = WorldPosition::ToChunkAndBlockIndex(p);
        // Skipping the store for -1 leaves the light chunk missing, and the check below makes sure
        // that removing light does not create it.
        if (c.stored >= 0) lightmap.SetLight(p, static_cast<std::uint8_t>(c.stored));
        TakeLightDirty(*world.map, p);

        auto light = static_cast<std::uint8_t>(c.removing);
        EXPECT_EQ(lightmap.RemoveLight(index, light), c.cleared);
        EXPECT_EQ(light, c.reported);
        EXPECT_EQ(lightmap.GetLight(index), c.storedAfter);
        EXPECT_EQ(lightmap.GetChunk(index.chunk) != nullptr, c.stored >= 0);
        EXPECT_EQ(TakeLightDirty(*world.map, p), c.cleared);
    }
}

}  // namespace
}  // namespace voxisle

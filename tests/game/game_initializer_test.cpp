// Game start: the size of the used map, where the player is placed, the wait for a filled map,
// the default map and the map leaving with the scene.
#include "game/game_initializer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "cube_world.h"
#include "edit/map_setup.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "world/chunk_grid.h"

namespace voxisle {
namespace {

using World = test::CubeWorld<>;

// Each axis is measured on its own: chunks (3, 0, 0), (0, 4, 1) and (1, 1, 1) give size (4, 5, 2),
// though no chunk lies at (3, 4, 1). A map without chunks still counts as one chunk per axis, so
// the size alone cannot tell it from a map holding only chunk (0, 0, 0); IsMapEmpty does.
TEST(GameInitializerTest, ComputeSizeIsOnePastTheFarthestChunkPerAxis) {
    struct Case {
        std::vector<Vector3i> chunks;
        Vector3i size;
    };
    const Case cases[] = {
        {{}, {1, 1, 1}},
        {{{5, 2, 9}}, {6, 3, 10}},
        {{{3, 0, 0}, {0, 4, 1}, {1, 1, 1}}, {4, 5, 2}},
        {{{31, 7, 31}}, {32, 8, 32}},
    };
    for (const Case& c : cases) {
        World world;
        for (Vector3i chunk : c.chunks) world.map->GetChunkInstance(chunk.x, chunk.y, chunk.z);
        EXPECT_EQ(GameInitializer::ComputeSize(*world.map), c.size);
        EXPECT_EQ(GameInitializer::IsMapEmpty(*world.map), c.chunks.empty());
    }
}

// Sets up everything a start changes in its untouched state: the builder disabled and the player
// at a spot no case expects. Nothing starts until the first Frame, so a test fills the map between
// construction and that call.
struct StartWorld : World {
    engine::SceneObject* player = engine::SceneObject::Create("Player");
    WorldBuilder* builder = AddBuilder(false);
    const engine::Vector3 away{-5.0f, -5.0f, -5.0f};

    StartWorld() {
        player->SetTag("Player");
        player->GetTransform().SetPosition(away);
        engine::SceneObject::Create("Game")->Attach<GameInitializer>();
    }
};

TEST(GameInitializerTest, PlacesThePlayerTwoAboveTheMiddleColumnAndEnablesTheBuilder) {
    struct Case {
        const char* what;
        std::vector<Vector3i> cells;
        engine::Vector3 player;
    };
    // Cells map to chunks by 32, so (170, 90, 300) makes the map 6 x 3 x 10 chunks and its middle
    // 6 * 32 / 2 = 96 and 10 * 32 / 2 = 160. The topmost block of that column counts: 70 + 2 = 72,
    // not 12 + 2. An empty column acts as if its top were at -1, which gives 1.
    const Case cases[] = {
        // Chunks up to (5, 2, 9): the middle column is x 96, z 160.
        {"ground", {{96, 70, 160}, {96, 12, 160}, {170, 90, 300}}, {96, 72, 160}},
        {"an empty middle column", {{170, 90, 300}}, {96, 1, 160}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartWorld world;
        for (Vector3i cell : c.cells) world.map->SetBlock(cell, &world.cube);
        world.Frame();
        EXPECT_EQ(world.player->GetTransform().Position(), c.player);
        EXPECT_TRUE(world.builder->IsEnabled());
    }
}

TEST(GameInitializerTest, AnEmptyMapHoldsTheStartUntilItsFirstChunk) {
    StartWorld world;
    for (int i = 0; i < 3; ++i) world.Frame();
    EXPECT_EQ(world.player->GetTransform().Position(), world.away);
    EXPECT_FALSE(world.builder->IsEnabled());

    world.map->SetBlock(40, 7, 40, &world.cube);  // the chunk of column (1, 1)
    world.Frame();
    // Cell (40, 7, 40) makes the map two chunks wide and deep, so the middle column is x 32, z 32.
    // That column is empty, hence height 1.
    EXPECT_EQ(world.player->GetTransform().Position(), engine::Vector3(32, 1, 32));
    EXPECT_TRUE(world.builder->IsEnabled());
}

TEST(GameInitializerTest, BuildsTheDefaultMapWithoutOneAndDestroysTheMapWithTheScene) {
    engine::Runtime runtime;
    engine::SceneObject* game = engine::SceneObject::Create("Game");
    int built = 0;
    game->Attach<GameInitializer>()->defaultMap = [&] {
        ++built;
        Map* map = MapSetup::Create();
        map->GetChunkInstance(0, 0, 0);
        return map;
    };
    runtime.RunFrame(0.02f);
    // A second frame shows that the default map is built once and not again on each frame.
    runtime.RunFrame(0.02f);
    EXPECT_EQ(built, 1);
    ASSERT_NE(Map::instance(), nullptr);

    engine::DestroyNow(game);
    EXPECT_EQ(Map::instance(), nullptr);
    // The map's object must be gone from the scene too, not just the instance pointer cleared.
    EXPECT_EQ(engine::SceneObject::FindFirst<Map>(), nullptr);
}

TEST(GameInitializerTest, ADefaultMapThatCannotBeBuiltFailsTheStartSayingWhy) {
    engine::Runtime runtime;
    engine::Log::Capture capture;
    engine::SceneObject* game = engine::SceneObject::Create("Game");
    game->Attach<GameInitializer>()->defaultMap = []() -> Map* {
        // A map already exists when the exception is thrown, so the failure is met with a
        // half-made map in the scene.
        MapSetup::Create();
        throw std::runtime_error("island.json: missing \"curve\"");
    };
    EXPECT_FALSE(GameInitializer::StartFailure());
    runtime.RunFrame(0.02f);
    ASSERT_TRUE(GameInitializer::StartFailure());
    EXPECT_EQ(*GameInitializer::StartFailure(),
              "cannot build the map: island.json: missing \"curve\"");
    EXPECT_TRUE(capture.Contains("error: GameInitializer: cannot build the map: island.json"));

    // The next start begins without the old failure.
    engine::DestroyNow(game);
    // StartFailure is asked of the class and not of a component, so destroying the old object is
    // not enough to show it cleared; a second start has to succeed. Its map gets a chunk because
    // an empty one would hold that start.
    engine::SceneObject::Create("Game")->Attach<GameInitializer>()->defaultMap = [] {
        Map* map = MapSetup::Create();
        map->GetChunkInstance(0, 0, 0);
        return map;
    };
    runtime.RunFrame(0.02f);
    EXPECT_FALSE(GameInitializer::StartFailure());
}

}  // namespace
}  // namespace voxisle

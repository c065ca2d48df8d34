// Background builds racing the main thread: a worker is held inside a chunk's build while the
// main thread edits, so the stale result it then hands back must not replace the edit's mesh;
// several chunks are held on workers at once while frames go on. Runs under ThreadSanitizer too.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "cube_world.h"
#include "engine/core/manual_reset_event.h"
#include "engine/core/scene_object.h"
#include "engine/core/thread_pool.h"
#include "game/game_initializer.h"
#include "world/map_utils.h"

namespace voxisle {
namespace {

// A cube whose first build on a pool thread waits, inside the chunk walk, until released. It
// draws through Build, not as a cube.
class GatedCube : public CubeBlock {
public:
    mutable engine::ManualResetEvent entered, release;

    KindShape GetKindShape() const override { return {}; }

    void Build(ChunkMeshBuilder& builder, DataBlock block, BlockPosition pos,
               int index) const override {
        if (std::this_thread::get_id() != mainThread && !entered.IsSet()) {
            entered.Set();
            release.Wait();
        }
        CubeBlock::Build(builder, block, pos, index);
    }

private:
    std::thread::id mainThread = std::this_thread::get_id();
};

// Destroys the game's object while workers are held, releasing them 20 ms later from another
// thread; the map must be gone by the time the destroy returns.
void DestroyWhileHeld(engine::SceneObject* game, engine::ManualResetEvent& release) {
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        release.Set();
    });
    engine::DestroyNow(game);
    releaser.join();
    EXPECT_EQ(Map::instance(), nullptr);
}

// One cube late in the chunk's walk, where the worker stops; the edit adds one the walk has
// already passed, so the held build cannot see it.
struct RaceWorld : test::CubeWorld<GatedCube> {
    const Vector3i held{40, 20, 60}, edit{36, 2, 34};
    WorldBuilder* builder;

    RaceWorld() {
        map->SetBlock(held, &cube);
        eye->GetTransform().SetPosition({48.0f, 50.0f, 48.0f});
        builder = AddBuilder(true);
        while (!cube.entered.IsSet()) Frame();  // the worker now holds the chunk's build
    }
    ~RaceWorld() { cube.release.Set(); }

    void Edit() {
        map->SetBlock(edit, &cube);
        MapUtils::MarkBlockAsDirty(*map, edit);
    }
};

TEST(WorldBuilderConcurrencyTest, ABuildOlderThanAnEditNeverReplacesTheEditsMesh) {
    enum class Order { RebuildBeforeUpload, UploadInTheEditsFrame };
    for (Order order : {Order::RebuildBeforeUpload, Order::UploadInTheEditsFrame}) {
        SCOPED_TRACE(order == Order::RebuildBeforeUpload ? "rebuilt before the upload"
                                                         : "uploaded in the edit's frame");
        RaceWorld world;
        world.Edit();
        if (order == Order::RebuildBeforeUpload) {
            world.Frame();  // the late step rebuilds on the main thread while the worker waits
            EXPECT_EQ(world.VerticesAt(world.edit), 48);
            world.cube.release.Set();
        } else {
            world.cube.release.Set();
            test::DrainPool();  // the worker is done: the next frame uploads before its late step
        }
        world.RunUntil(*world.builder, [] { return true; });
        EXPECT_EQ(world.VerticesAt(world.edit), 48);  // both cubes, six sides each
        EXPECT_FALSE(world.RendererAt(world.edit).dirty);
    }
}

TEST(WorldBuilderConcurrencyTest, AnUncontestedBuildIsUploaded) {
    RaceWorld world;
    world.cube.release.Set();
    world.RunUntil(*world.builder, [&] { return world.builder->IsColumnTaken(1, 1); });
    EXPECT_EQ(world.VerticesAt(world.held), 24);
}

TEST(WorldBuilderConcurrencyTest, LeavingTheSceneWaitsForTheWorkerBeforeTheMapGoes) {
    RaceWorld world;
    engine::SceneObject* game = engine::SceneObject::Create("Game");
    game->Attach<GameInitializer>();
    world.Frame();
    ASSERT_FALSE(world.cube.release.IsSet());
    // The worker still reads the chunk and the catalogue and writes the builder's buffers.
    DestroyWhileHeld(game, world.cube.release);
}

// A cube whose builds on pool threads each wait, inside the chunk walk, until `count` of them
// have entered and then until released: they can only all enter if that many run at once. It
// draws through Build, not as a cube.
class CrowdedCube : public CubeBlock {
public:
    int count = 1;
    mutable std::atomic<int> entered{0};
    mutable engine::ManualResetEvent allEntered, release;

    KindShape GetKindShape() const override { return {}; }

    void Build(ChunkMeshBuilder& builder, DataBlock block, BlockPosition pos,
               int index) const override {
        if (std::this_thread::get_id() != mainThread && !release.IsSet()) {
            if (entered.fetch_add(1) + 1 == count) allEntered.Set();
            release.Wait();
        }
        CubeBlock::Build(builder, block, pos, index);
    }

private:
    std::thread::id mainThread = std::this_thread::get_id();
};

TEST(WorldBuilderConcurrencyTest, ManyChunksBuildAtOnceWhileFramesGoOnAndEditsStayNewest) {
    constexpr int CHUNKS = 4;  // one cube in each of the four lowest chunks of column (1, 1)
    const int held = std::min(CHUNKS, engine::ThreadPool::Shared().WorkerCount());
    test::CubeWorld<CrowdedCube> world;
    world.cube.count = held;
    auto cell = [](int y) { return Vector3i{40, 3 + 32 * y, 40}; };
    for (int y = 0; y < CHUNKS; ++y) world.map->SetBlock(cell(y), &world.cube);
    world.eye->GetTransform().SetPosition({48.0f, 80.0f, 48.0f});
    WorldBuilder* builder = world.AddBuilder(false);
    builder->maxInFlight = held;
    builder->SetEnabled(true);
    // Every frame returns while the workers are held.
    int frames = 0;
    for (; frames < world.MAX_FRAMES && !world.cube.allEntered.IsSet(); ++frames) {
        world.Frame();
        std::this_thread::yield();
    }
    ASSERT_TRUE(world.cube.allEntered.IsSet());
    EXPECT_EQ(builder->InFlightCount(), held);
    // An edit of the bottom chunk, held on a worker: its stale result must not win.
    const Vector3i edit{36, 2, 34};
    world.map->SetBlock(edit, &world.cube);
    MapUtils::MarkBlockAsDirty(*world.map, edit);
    world.Frame();
    EXPECT_EQ(world.VerticesAt(edit), 48);
    world.cube.release.Set();
    world.RunUntil(*builder, [&] { return !builder->IsBuilding(); });
    EXPECT_EQ(world.VerticesAt(edit), 48);  // both cubes, six sides each
    for (int y = 1; y < CHUNKS; ++y) EXPECT_EQ(world.VerticesAt(cell(y)), 24) << y;
}

TEST(WorldBuilderConcurrencyTest, LeavingTheSceneWaitsForEveryWorkerInFlight) {
    constexpr int CHUNKS = 4;
    const int held = std::min(CHUNKS, engine::ThreadPool::Shared().WorkerCount());
    test::CubeWorld<CrowdedCube> world;
    world.cube.count = held;
    for (int y = 0; y < CHUNKS; ++y) world.map->SetBlock({40, 3 + 32 * y, 40}, &world.cube);
    world.eye->GetTransform().SetPosition({48.0f, 80.0f, 48.0f});
    WorldBuilder* builder = world.AddBuilder(false);
    builder->maxInFlight = held;
    builder->SetEnabled(true);
    engine::SceneObject* game = engine::SceneObject::Create("Game");
    game->Attach<GameInitializer>();
    for (int i = 0; i < world.MAX_FRAMES && !world.cube.allEntered.IsSet(); ++i) world.Frame();
    ASSERT_TRUE(world.cube.allEntered.IsSet());
    // Every held worker still reads its chunk and the catalogue and writes its own buffers.
    DestroyWhileHeld(game, world.cube.release);
}

}  // namespace
}  // namespace voxisle

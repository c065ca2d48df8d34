// A background build racing main-thread edits of the same chunk: the worker is held inside the
// build while the main thread edits, so the stale result it then hands back must not replace the
// edit's mesh. Runs under ThreadSanitizer too.
#include <gtest/gtest.h>

#include <chrono>
#include <latch>
#include <thread>
#include <vector>

#include "cube_world.h"
#include "engine/core/manual_reset_event.h"
#include "engine/core/scene_object.h"
#include "engine/core/tasks.h"
#include "engine/core/thread_pool.h"
#include "game/game_initializer.h"
#include "world/map_utils.h"

namespace voxisle {
namespace {

// A cube whose first build on a pool thread waits, inside the chunk walk, until released.
class GatedCube : public CubeBlock {
public:
    mutable engine::ManualResetEvent entered, release;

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

// Every worker of the shared pool has finished what it held: all of them meet in one barrier.
void DrainPool() {
    const int workers = engine::ThreadPool::Shared().WorkerCount();
    std::latch met(workers);
    engine::Tasks::InvokeSync(
        std::vector<engine::Tasks::Action>(workers, [&] { met.arrive_and_wait(); }));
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
            DrainPool();  // the worker is done: the next frame uploads before its late step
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
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        world.cube.release.Set();
    });
    // The worker still reads the chunk and the catalogue and writes the builder's buffers.
    engine::DestroyNow(game);
    releaser.join();
    EXPECT_EQ(Map::instance(), nullptr);
}

}  // namespace
}  // namespace voxisle

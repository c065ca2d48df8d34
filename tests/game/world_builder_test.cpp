// Which columns the world builder queues around the player, and how it builds them: columns
// nearest the camera first, several chunks on the pool at once, as many taken back a frame as the
// budget allows, and new columns as the camera moves on.
#include "game/world_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <queue>
#include <stdexcept>
#include <string>
#include <vector>

#include "cube_world.h"
#include "engine/core/log.h"
#include "game/view_atmosphere.h"

namespace voxisle {
namespace {

using World = test::CubeWorld<>;

std::vector<Vector3i> Drain(std::queue<ChunkPosition> queue) {
    std::vector<Vector3i> drained;
    for (; !queue.empty(); queue.pop()) drained.push_back(static_cast<Vector3i>(queue.front()));
    return drained;
}

TEST(WorldBuilderTest, QueuesTheNineColumnsAroundThePlayerNearestFirstInsideTheGrid) {
    struct Case {
        Vector3i pos;
        std::vector<Vector3i> queue;
    };
    const Case cases[] = {
        {{0, 0, 0},
         {{0, 0, 0},
          {0, 0, 0},
          {0, 0, 0},
          {0, 0, 0},
          {1, 0, 0},
          {1, 0, 0},
          {0, 0, 1},
          {0, 0, 1},
          {1, 0, 1}}},
        {{31, 0, 31},
         {{31, 0, 31},
          {31, 0, 31},
          {31, 0, 31},
          {31, 0, 31},
          {30, 0, 31},
          {30, 0, 31},
          {31, 0, 30},
          {31, 0, 30},
          {30, 0, 30}}},
        {{5, 0, 7},
         {{5, 0, 7},
          {5, 0, 7},
          {5, 0, 7},
          {5, 0, 7},
          {6, 0, 7},
          {4, 0, 7},
          {6, 0, 7},
          {4, 0, 7},
          {5, 0, 8},
          {5, 0, 8},
          {5, 0, 6},
          {5, 0, 6},
          {6, 0, 8},
          {4, 0, 8},
          {6, 0, 6},
          {4, 0, 6}}},
    };
    World world;
    WorldBuilder* builder = world.AddBuilder(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pos.ToString());
        std::queue<ChunkPosition> queue;
        queue.push(ChunkPosition(9, 0, 9));  // left from before: emptied first
        builder->GetClosestUnbuiltColumns(c.pos, queue);
        EXPECT_EQ(Drain(queue), c.queue);
    }
}

TEST(WorldBuilderTest, AWiderViewQueuesItsWholeSquareNearestFirst) {
    World world;
    WorldBuilder* builder = world.AddBuilder(false);
    builder->viewColumns = 7;
    std::queue<ChunkPosition> queue;
    builder->GetClosestUnbuiltColumns({10, 0, 20}, queue);
    const std::vector<Vector3i> order = Drain(queue);
    std::vector<Vector3i> distinct;
    int lastDistance = 0;
    for (Vector3i c : order) {
        const int dx = c.x - 10, dz = c.z - 20;
        EXPECT_LE(std::max(std::abs(dx), std::abs(dz)), 3) << c.ToString();
        EXPECT_GE(dx * dx + dz * dz, lastDistance) << c.ToString();  // never further back
        lastDistance = dx * dx + dz * dz;
        if (std::find(distinct.begin(), distinct.end(), c) == distinct.end()) distinct.push_back(c);
    }
    EXPECT_EQ(distinct.size(), 49u);
    EXPECT_EQ(order.front(), (Vector3i{10, 0, 20}));

    // At the grid's corner only the quarter inside it: 4 x 4 columns.
    builder->GetClosestUnbuiltColumns({0, 0, 0}, queue);
    distinct.clear();
    for (Vector3i c : Drain(queue)) {
        if (std::find(distinct.begin(), distinct.end(), c) == distinct.end()) distinct.push_back(c);
    }
    EXPECT_EQ(distinct.size(), 16u);
}

TEST(WorldBuilderTest, CurrentChunkPosRoundsTheCameraAndTruncatesTowardZero) {
    struct Case {
        engine::Vector3 camera;
        Vector3i column;
    };
    const Case cases[] = {
        {{31.4f, 200.0f, 63.4f}, {0, 0, 1}},
        {{31.6f, 0.0f, 63.6f}, {1, 0, 2}},     // rounded to (32, 64) first
        {{-20.0f, 5.0f, -40.0f}, {0, 0, -1}},  // outside the world: -20 / 32 is 0, -40 / 32 is -1
    };
    World world;
    for (const Case& c : cases) {
        world.eye->GetTransform().SetPosition(c.camera);
        EXPECT_EQ(WorldBuilder::GetCurrentChunkPos(), c.column);
    }
}

// Cubes in every chunk of interest: column (1, 1) holds two chunks with a gap between them, the
// corner column (0, 0) is empty, and (3, 1) lies outside the nine columns around (1, 1).
struct StreamingWorld : World {
    const std::vector<Vector3i> cells{
        {40, 3, 40}, {40, 70, 40}, {70, 5, 70}, {10, 5, 50}, {100, 5, 40}};
    StreamingWorld() {
        for (Vector3i cell : cells) map->SetBlock(cell, &cube);
        eye->GetTransform().SetPosition({48.0f, 80.0f, 48.0f});  // column (1, 1)
    }
    bool NineTaken(const WorldBuilder& builder, int cx) const {
        for (int x = cx - 1; x <= cx + 1; ++x) {
            for (int z = 0; z <= 2; ++z) {
                if (!builder.IsColumnTaken(x, z)) return false;
            }
        }
        return true;
    }
};

TEST(WorldBuilderTest, BuildsEveryChunkOfTheColumnsAroundTheCameraAndFollowsIt) {
    StreamingWorld world;
    WorldBuilder* builder = world.AddBuilder(true);
    world.RunUntil(*builder, [&] { return world.NineTaken(*builder, 1); });
    ASSERT_TRUE(world.NineTaken(*builder, 1));
    for (Vector3i cell :
         {Vector3i{40, 3, 40}, Vector3i{40, 70, 40}, Vector3i{70, 5, 70}, Vector3i{10, 5, 50}}) {
        EXPECT_EQ(world.VerticesAt(cell), 24) << cell.ToString();  // a lone cube's six sides
    }
    EXPECT_FALSE(builder->IsColumnTaken(3, 1));
    EXPECT_EQ(world.VerticesAt({100, 5, 40}), 0);

    // Into column (2, 1): the new pass builds what is now near and skips what is taken.
    world.eye->GetTransform().SetPosition({80.0f, 80.0f, 48.0f});
    world.RunUntil(*builder, [&] { return world.NineTaken(*builder, 2); });
    EXPECT_EQ(world.VerticesAt({100, 5, 40}), 24);
    EXPECT_FALSE(builder->IsColumnTaken(4, 1));
}

TEST(WorldBuilderTest, ColumnsLeftFarBehindLoseTheirMeshesAndAreBuiltAgainOnReturn) {
    StreamingWorld world;
    WorldBuilder* builder = world.AddBuilder(true);
    builder->releaseMargin = 0;  // the 3 x 3 square and nothing more stays
    world.RunUntil(*builder, [&] { return world.NineTaken(*builder, 1); });
    ASSERT_EQ(world.VerticesAt({10, 5, 50}), 24);  // column (0, 1)

    // Two columns on, column 0 lies two rings out: its mesh goes, and it counts as not built.
    world.eye->GetTransform().SetPosition({112.0f, 80.0f, 48.0f});  // column (3, 1)
    world.RunUntil(*builder, [&] { return world.NineTaken(*builder, 3); });
    EXPECT_EQ(world.VerticesAt({10, 5, 50}), 0);
    EXPECT_FALSE(builder->IsColumnTaken(0, 1));
    EXPECT_EQ(world.VerticesAt({100, 5, 40}), 24);  // column (3, 1), now in view

    world.eye->GetTransform().SetPosition({48.0f, 80.0f, 48.0f});  // back in column (1, 1)
    world.RunUntil(*builder, [&] { return world.NineTaken(*builder, 1); });
    EXPECT_EQ(world.VerticesAt({10, 5, 50}), 24);
}

TEST(WorldBuilderTest, AWiderViewDistanceBuildsItsRingsWithoutTheCameraMoving) {
    StreamingWorld world;
    auto* atmosphere = world.eye->Attach<ViewAtmosphere>();
    atmosphere->viewColumns = 3;
    WorldBuilder* builder = world.AddBuilder(true);
    world.RunUntil(*builder, [&] { return world.NineTaken(*builder, 1); });
    ASSERT_FALSE(builder->IsColumnTaken(3, 1));
    atmosphere->viewColumns = 5;  // as the Settings screen changes it
    world.RunUntil(*builder, [&] { return builder->IsColumnTaken(3, 1); });
    EXPECT_EQ(world.VerticesAt({100, 5, 40}), 24);
}

// One cube in each of the four lowest chunks of the camera's column (1, 1) and nothing else.
struct TallColumnWorld : World {
    static constexpr int CHUNKS = 4;
    WorldBuilder* builder = nullptr;

    static Vector3i Cell(int chunkY) { return {40, 3 + 32 * chunkY, 40}; }
    TallColumnWorld() {
        for (int y = 0; y < CHUNKS; ++y) map->SetBlock(Cell(y), &cube);
        eye->GetTransform().SetPosition({48.0f, 80.0f, 48.0f});
    }
    // Starts the builder and runs frames until it has taken the column, and then until every
    // build it began has finished on the pool (none is taken back yet).
    void StartAndFinishOnThePool(int maxInFlight, double uploadBudgetMs) {
        builder = AddBuilder(false);
        builder->maxInFlight = maxInFlight;
        builder->uploadBudgetMs = uploadBudgetMs;
        builder->SetEnabled(true);
        for (int i = 0; i < MAX_FRAMES && !builder->IsColumnTaken(1, 1); ++i) Frame();
        test::DrainPool();
    }
    int ChunksMeshed() const {
        int meshed = 0;
        for (int y = 0; y < CHUNKS; ++y) meshed += VerticesAt(Cell(y)) > 0 ? 1 : 0;
        return meshed;
    }
};

TEST(WorldBuilderTest, StartsUpToItsLimitOfChunksAtOnceBottomFirst) {
    for (int limit : {1, 2, TallColumnWorld::CHUNKS, 8}) {
        SCOPED_TRACE(limit);
        TallColumnWorld world;
        world.StartAndFinishOnThePool(limit, 1e9);
        EXPECT_EQ(world.builder->InFlightCount(), std::min(limit, TallColumnWorld::CHUNKS));
        EXPECT_EQ(world.ChunksMeshed(), 0);
        world.Frame();  // takes every finished build back under an unbounded budget
        EXPECT_EQ(world.ChunksMeshed(), std::min(limit, TallColumnWorld::CHUNKS));
        EXPECT_EQ(world.VerticesAt(TallColumnWorld::Cell(0)), 24);
        world.RunUntil(*world.builder, [] { return true; });
        EXPECT_EQ(world.ChunksMeshed(), TallColumnWorld::CHUNKS);
    }
}

TEST(WorldBuilderTest, TakesBackAsManyFinishedBuildsAFrameAsTheBudgetAllowsNearestFirst) {
    TallColumnWorld world;
    world.StartAndFinishOnThePool(TallColumnWorld::CHUNKS, 0);
    // A budget of nothing still takes one a frame, in the order they started.
    for (int y = 0; y < 2; ++y) {
        world.Frame();
        EXPECT_EQ(world.ChunksMeshed(), y + 1);
        EXPECT_EQ(world.VerticesAt(TallColumnWorld::Cell(y)), 24) << y;
    }
    world.builder->uploadBudgetMs = 1e9;
    world.Frame();
    EXPECT_EQ(world.ChunksMeshed(), TallColumnWorld::CHUNKS);
    EXPECT_FALSE(world.builder->IsBuilding());
}

TEST(WorldBuilderTest, ABuildOfAColumnReleasedWhileInFlightIsDropped) {
    TallColumnWorld world;
    world.StartAndFinishOnThePool(TallColumnWorld::CHUNKS, 1e9);
    world.builder->releaseMargin = 0;
    world.eye->GetTransform().SetPosition({400.0f, 80.0f, 400.0f});  // column (12, 12)
    world.Frame();  // the new pass releases column (1, 1), then its builds come back
    EXPECT_FALSE(world.builder->IsColumnTaken(1, 1));
    EXPECT_EQ(world.ChunksMeshed(), 0);
    EXPECT_FALSE(world.builder->IsBuilding());

    world.eye->GetTransform().SetPosition({48.0f, 80.0f, 48.0f});
    world.RunUntil(*world.builder, [&] { return world.builder->IsColumnTaken(1, 1); });
    EXPECT_EQ(world.ChunksMeshed(), TallColumnWorld::CHUNKS);
}

TEST(WorldBuilderTest, LogsOnceWhenTheViewIsFirstAllBuilt) {
    StreamingWorld world;
    engine::Log::Capture log;
    WorldBuilder* builder = world.AddBuilder(true);
    world.RunUntil(*builder, [&] { return world.NineTaken(*builder, 1); });
    EXPECT_TRUE(log.Contains("view 3 complete after "));
    EXPECT_TRUE(log.Contains(" s, 4 chunks, "));  // the nine columns hold four
    log.Clear();
    world.eye->GetTransform().SetPosition({80.0f, 80.0f, 48.0f});
    world.RunUntil(*builder, [&] { return world.NineTaken(*builder, 2); });
    for (int i = 0; i < 3; ++i) world.Frame();
    EXPECT_FALSE(log.Contains("complete after"));
}

// A cube that cannot be meshed at block height 13. It draws through Build, not as a cube.
class BrokenCube : public CubeBlock {
public:
    KindShape GetKindShape() const override { return {}; }
    void Build(ChunkMeshBuilder& builder, DataBlock block, BlockPosition pos,
               int index) const override {
        if (pos.y == 13) throw std::runtime_error("broken cube");
        CubeBlock::Build(builder, block, pos, index);
    }
};

TEST(WorldBuilderTest, AChunkThatFailsToBuildIsReportedAndTheOthersStillBuild) {
    test::CubeWorld<BrokenCube> world;
    world.map->SetBlock(40, 13, 40, &world.cube);  // in the camera's column: built first
    world.map->SetBlock(10, 5, 10, &world.cube);
    world.eye->GetTransform().SetPosition({48.0f, 80.0f, 48.0f});
    WorldBuilder* builder = world.AddBuilder(true);
    engine::Log::Capture log;
    world.RunUntil(*builder, [&] { return builder->IsColumnTaken(0, 0); });
    EXPECT_TRUE(log.Contains("Building chunk"));  // and Tasks logs what was thrown
    EXPECT_EQ(world.VerticesAt({40, 13, 40}), 0);
    EXPECT_EQ(world.VerticesAt({10, 5, 10}), 24);
}

TEST(WorldBuilderTest, WithoutRuntimeBuildingBuildsEveryChunkAtOnceAndLogsTheTime) {
    StreamingWorld world;
    WorldBuilder* builder = world.AddBuilder(false);
    builder->runtime = false;
    builder->SetEnabled(true);
    engine::Log::Capture log;
    world.Frame();  // starts it
    EXPECT_EQ(world.VerticesAt({100, 5, 40}), 0);
    world.Frame();  // after waiting one frame
    for (Vector3i cell : world.cells) EXPECT_EQ(world.VerticesAt(cell), 24) << cell.ToString();
    EXPECT_TRUE(log.Contains("Building Time: "));
    EXPECT_FALSE(builder->IsColumnTaken(1, 1));  // nothing went through the columns
}

}  // namespace
}  // namespace voxisle

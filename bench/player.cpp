// The player's hot paths: the view ray over its full reach through open air and through plants,
// the capsule's move on flat ground, into a wall corner and up stairs, one whole player frame
// (input, the walking step, the ray, the cursor and the move), and what the overlay with the
// hotbar and the hand and an edit's pieces and pop add to it.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "baseline.h"
#include "engine/core/scene_object.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "game/scenes/game_scene.h"
#include "game/screens/game_gui.h"
#include "player/block_feedback.h"
#include "player/character_collider.h"
#include "player/map_ray_intersection.h"
#include "shipped_world.h"

namespace {

using namespace voxisle;

constexpr int FLOOR_TOP = 10;

struct PlayerBench : bench::ShippedWorld {
    PlayerBench() {
        const DataBlock rock(Kind("Rock"));
        for (int x = 0; x < 64; ++x)
            for (int z = 0; z < 64; ++z) map->SetBlock(x, FLOOR_TOP - 1, z, rock);
    }
    // The cells a ray along +x at (y, z) crosses over ten blocks, read plainly: the baseline of
    // the walk, which reads the same cells once each.
    double RowBaseline(int y, int z) const {
        return bench::BaselineNsPerItem(
            [&] {
                int sum = 0;
                for (int x = 10; x <= 21; ++x) sum += map->GetBlock(x, y, z).blockID;
                benchmark::DoNotOptimize(sum);
            },
            12);
    }
};

void RayAlongRow(benchmark::State& state, PlayerBench& world) {
    const engine::Ray ray{{10.5f, FLOOR_TOP + 0.5f, 20.5f}, {1, 0, 0}};
    const double baseline = world.RowBaseline(FLOOR_TOP, 20);
    const bench::Stopwatch loop;
    for (auto _ : state) {
        float distance = 10;
        benchmark::DoNotOptimize(MapRayIntersection::Raycast(*world.map, ray, distance));
    }
    bench::Report(state, loop, 12, baseline);  // items: cells crossed
}

void BM_RayOpenAir(benchmark::State& state) {
    PlayerBench world;
    RayAlongRow(state, world);
}
BENCHMARK(BM_RayOpenAir)->Unit(benchmark::kNanosecond);

void BM_RayThroughPlants(benchmark::State& state) {
    PlayerBench world;
    const DataBlock flower(world.Kind("Flower")), fungus(world.Kind("Fungus"));
    for (int x = 10; x <= 21; ++x) world.map->SetBlock(x, FLOOR_TOP, 20, x % 2 ? flower : fungus);
    RayAlongRow(state, world);
}
BENCHMARK(BM_RayThroughPlants)->Unit(benchmark::kNanosecond);

// The cells the capsule covers, read plainly: what one search of the move reads.
double CoveredCellsBaseline(const Map& map, engine::Vector3 feet) {
    return bench::BaselineNsPerItem(
        [&] {
            int sum = 0;
            for (int x = -1; x <= 1; ++x)
                for (int y = 0; y <= 2; ++y)
                    for (int z = -1; z <= 1; ++z)
                        sum +=
                            map.GetBlock(static_cast<int>(feet.x) + x, static_cast<int>(feet.y) + y,
                                         static_cast<int>(feet.z) + z)
                                .blockID;
            benchmark::DoNotOptimize(sum);
        },
        1);
}

CharacterCollider* Capsule(engine::Vector3 feet) {
    auto* collider = engine::SceneObject::Create("Player")->Attach<CharacterCollider>();
    collider->height = GameScene::CAPSULE_HEIGHT;
    collider->radius = GameScene::CAPSULE_RADIUS;
    collider->SetPosition(feet);
    return collider;
}

// Moves by `delta` from `feet` again and again; items are moves.
void Moves(benchmark::State& state, PlayerBench& world, engine::Vector3 feet,
           engine::Vector3 delta) {
    CharacterCollider* body = Capsule(feet);
    const double baseline = CoveredCellsBaseline(*world.map, feet);
    const bench::Stopwatch loop;
    for (auto _ : state) {
        body->SetPosition(feet);
        body->Move(delta);
        benchmark::DoNotOptimize(body->velocity);
    }
    bench::Report(state, loop, 1, baseline);
}

void BM_MoveOnFlatGround(benchmark::State& state) {
    PlayerBench world;
    Moves(state, world, {20.5f, FLOOR_TOP, 20.5f}, {0.12f, -0.008f, 0.0f});
}
BENCHMARK(BM_MoveOnFlatGround)->Unit(benchmark::kNanosecond);

void BM_MoveIntoAWallCorner(benchmark::State& state) {
    PlayerBench world;
    const DataBlock brick(world.Kind("Brick"));
    for (int y = FLOOR_TOP; y < FLOOR_TOP + 3; ++y) {
        world.map->SetBlock(21, y, 20, brick);
        world.map->SetBlock(20, y, 21, brick);
        world.map->SetBlock(21, y, 21, brick);
    }
    Moves(state, world, {20.65f, FLOOR_TOP, 20.65f}, {0.12f, -0.008f, 0.12f});
}
BENCHMARK(BM_MoveIntoAWallCorner)->Unit(benchmark::kNanosecond);

void BM_MoveUpStairs(benchmark::State& state) {
    PlayerBench world;
    // A stair whose lower step meets the player walking along +x.
    world.map->SetBlock(21, FLOOR_TOP, 20, DataBlock(world.Kind("Stairs"), BlockDirection::Left));
    Moves(state, world, {20.65f, FLOOR_TOP, 20.5f}, {0.12f, -0.008f, 0.0f});
}
BENCHMARK(BM_MoveUpStairs)->Unit(benchmark::kNanosecond);

// The player walking forward on flat ground with a wall in view, back to the start now and
// then: what one frame of the runtime does with it, `frames` times.
class WalkingPlayer {
public:
    static constexpr float DT = 0.02f;  // one fixed step per frame

    explicit WalkingPlayer(PlayerBench& ground) : world(ground) {
        const DataBlock brick(world.Kind("Brick"));
        for (int x = 0; x < 64; ++x)
            for (int y = FLOOR_TOP; y < FLOOR_TOP + 3; ++y) world.map->SetBlock(x, y, 60, brick);
    }
    void AddPlayer() {
        player = engine::SceneObject::Create("Player");
        player->SetTag("Player");
        GameScene::AddWalkingPlayer(*player, 0, 10);
        player->GetTransform().SetPosition(START);
        engine::Input::SetCursorLocked(true);
    }
    void Frames(int frames) {
        for (int i = 0; i < frames; ++i) {
            SDL_Event key{};
            key.type = (frame % 200) < 100 ? SDL_KEYDOWN : SDL_KEYUP;
            key.key.keysym.scancode = SDL_SCANCODE_W;
            engine::Input::HandleEvent(key);
            if (++frame % 400 == 0) player->GetTransform().SetPosition(START);
            engine::Input::BeginFrame(DT);
            world.runtime.RunFrame(DT);
        }
    }
    engine::SceneObject* player = nullptr;

private:
    static constexpr engine::Vector3 START{32.5f, FLOOR_TOP, 20.5f};
    PlayerBench& world;
    int frame = 0;
};

// One frame of the game's walking player, walking and turning on flat ground with a wall in
// view: input, the input controller, mouse look on body and camera, the Builder's ray and
// cursor, and one fixed step of the motor with its move. The baseline is the same frame of the
// runtime with the player's object but none of its components.
void BM_PlayerFrame(benchmark::State& state) {
    PlayerBench world;
    WalkingPlayer walker(world);
    engine::SceneObject::Create("Empty");
    const double baseline = bench::BaselineNsPerItem(
        [&] {
            for (int i = 0; i < 100; ++i) {
                engine::Input::BeginFrame(WalkingPlayer::DT);
                world.runtime.RunFrame(WalkingPlayer::DT);
            }
        },
        100);
    walker.AddPlayer();
    const bench::Stopwatch loop;
    for (auto _ : state) walker.Frames(1);
    bench::Report(state, loop, 1, baseline);
    state.counters["frame_ms"] =
        benchmark::Counter(loop.ElapsedNs() / 1e6 / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_PlayerFrame)->Unit(benchmark::kMicrosecond);

// The player's frame with the game's overlay drawn (the frame rate, the cross-hair, the hotbar,
// the kind in hand, the touch buttons: all the GUI logic, no GPU work) and an edit's feedback
// going on: a block's pieces thrown every tenth frame, three bursts of them in flight, and a
// pop every tenth frame. The baseline is the bare player frame; added_ms is what they cost on
// top, a bound on the hotbar's, the hand's and the pieces' share.
void BM_PlayerFrameWithHotbarHandAndPieces(benchmark::State& state) {
    PlayerBench world;
    WalkingPlayer walker(world);
    walker.AddPlayer();
    engine::Gui::Reset();
    engine::Gui::SetScale(1);
    engine::Gui::SetScreenSize({1280, 720});
    walker.Frames(10);
    const double baseline = bench::BaselineNsPerItem([&] { walker.Frames(100); }, 100);
    engine::SceneObject::Create("Game")->Attach<GameGUI>();
    world.runtime.SetGuiPassDriver(engine::Gui::RunPasses);
    auto* feedback = walker.player->Find<BlockFeedback>();
    const DataBlock brick(world.Kind("Brick"));
    int frame = 0;
    const bench::Stopwatch loop;
    for (auto _ : state) {
        if (frame % 10 == 0)
            feedback->Removed({32 + frame % 7, FLOOR_TOP + 1, 59}, brick, {0, 0, -1});
        if (frame % 10 == 5) feedback->Placed({32, FLOOR_TOP + 1, 59}, brick);
        ++frame;
        walker.Frames(1);
    }
    world.runtime.SetGuiPassDriver(nullptr);
    bench::Report(state, loop, 1, baseline);
    const double frameMs = loop.ElapsedNs() / 1e6 / static_cast<double>(state.iterations());
    state.counters["frame_ms"] = benchmark::Counter(frameMs);
    state.counters["added_ms"] = benchmark::Counter(frameMs - baseline / 1e6);
    state.counters["pieces"] = static_cast<double>(feedback->Pieces().All().size());
}
BENCHMARK(BM_PlayerFrameWithHotbarHandAndPieces)->Unit(benchmark::kMicrosecond);

}  // namespace

// The pause state: Escape toggles it through the time scale and the cursor, Tab frees the cursor
// without pausing, and the instance is the scene's GameState.
#include "game/game_state.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

namespace voxisle {
namespace {

constexpr float DT = 1.0f / 60.0f;

struct PauseWorld {
    engine::Runtime runtime;
    GameState* state = engine::SceneObject::Create("Game")->Attach<GameState>();

    PauseWorld() {
        engine::Input::Reset();
        Frame();  // starts playing
    }
    ~PauseWorld() { engine::Input::Reset(); }

    void Frame() {
        engine::Input::BeginFrame(DT);
        runtime.RunFrame(DT);
    }
    // Down in one frame, up before the next.
    void Press(SDL_Scancode key) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.scancode = key;
        engine::Input::HandleEvent(event);
        Frame();
        event.type = SDL_KEYUP;
        engine::Input::HandleEvent(event);
    }
};

TEST(GameStateTest, EscapeTogglesPauseThroughTheTimeScaleAndTheCursor) {
    PauseWorld world;
    EXPECT_TRUE(GameState::IsPlaying());
    EXPECT_FALSE(engine::Input::CursorVisible());
    EXPECT_TRUE(engine::Input::CursorLocked());

    world.Press(SDL_SCANCODE_ESCAPE);
    EXPECT_TRUE(GameState::IsPause());
    EXPECT_FLOAT_EQ(engine::Time::Scale(), GameState::PAUSED_TIME_SCALE);
    EXPECT_TRUE(engine::Input::CursorVisible());
    world.Frame();
    EXPECT_FALSE(engine::Input::CursorLocked());  // the lock follows the shown cursor
    EXPECT_TRUE(GameState::IsPause());            // a held key toggles once

    world.Press(SDL_SCANCODE_ESCAPE);
    EXPECT_TRUE(GameState::IsPlaying());
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 1.0f);
    EXPECT_FALSE(engine::Input::CursorVisible());
    world.Frame();
    EXPECT_TRUE(engine::Input::CursorLocked());
}

TEST(GameStateTest, PauseIsATimeScaleAtMostTheRestingOne) {
    struct Case {
        float scale;
        bool paused;
    };
    const Case cases[] = {
        {1.0f, false}, {0.5f, false}, {0.00011f, false}, {0.0001f, true}, {0.0f, true}};
    engine::Runtime runtime;
    for (const Case& c : cases) {
        engine::Time::SetScale(c.scale);
        EXPECT_EQ(GameState::IsPause(), c.paused) << c.scale;
        EXPECT_EQ(GameState::IsPlaying(), !c.paused) << c.scale;
    }
    GameState::SetPlaying(false);
    EXPECT_FLOAT_EQ(engine::Time::Scale(), GameState::PAUSED_TIME_SCALE);
    GameState::SetPause(false);
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 1.0f);
}

TEST(GameStateTest, TabShowsAndUnlocksTheCursorWithoutPausing) {
    PauseWorld world;
    world.Press(SDL_SCANCODE_TAB);
    EXPECT_TRUE(GameState::IsPlaying());
    EXPECT_TRUE(engine::Input::CursorVisible());
    EXPECT_FALSE(engine::Input::CursorLocked());
    world.Frame();
    EXPECT_FALSE(engine::Input::CursorLocked());
}

TEST(GameStateTest, InstanceIsTheScenesGameStateUntilItIsDestroyed) {
    PauseWorld world;
    EXPECT_EQ(GameState::instance(), world.state);
    engine::DestroyNow(&world.state->Object());
    EXPECT_EQ(GameState::instance(), nullptr);
    auto* next = engine::SceneObject::Create("Next")->Attach<GameState>();
    EXPECT_EQ(GameState::instance(), next);
}

}  // namespace
}  // namespace voxisle

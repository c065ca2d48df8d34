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
        // Input is brought up to date first, so that components see this frame's keys when the
        // runtime updates them.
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
        // The release is handed over after the frame has run, so the key was down throughout it;
        // the next Press of the same key then counts as a new one.
        event.type = SDL_KEYUP;
        engine::Input::HandleEvent(event);
    }
};

TEST(GameStateTest, EscapeTogglesThePauseAndTheCursor) {
    PauseWorld world;
    EXPECT_TRUE(GameState::IsPlaying());
    EXPECT_FALSE(engine::Input::CursorVisible());
    EXPECT_TRUE(engine::Input::CursorLocked());

    world.Press(SDL_SCANCODE_ESCAPE);
    EXPECT_TRUE(GameState::IsPause());
    EXPECT_TRUE(engine::Time::Paused());
    EXPECT_TRUE(engine::Input::CursorVisible());
    world.Frame();
    EXPECT_FALSE(engine::Input::CursorLocked());  // the lock follows the shown cursor
    EXPECT_TRUE(GameState::IsPause());            // a held key toggles once

    world.Press(SDL_SCANCODE_ESCAPE);
    EXPECT_TRUE(GameState::IsPlaying());
    EXPECT_FALSE(engine::Time::Paused());
    EXPECT_FALSE(engine::Input::CursorVisible());
    world.Frame();
    EXPECT_TRUE(engine::Input::CursorLocked());
}

// The pause is a state of its own: a slow clock is not a paused game, and pausing and resuming
// leave the time scale as it was.
TEST(GameStateTest, ThePauseIsItsOwnStateAndKeepsTheTimeScale) {
    engine::Runtime runtime;
    engine::Time::SetScale(0.0001f);
    EXPECT_TRUE(GameState::IsPlaying()) << "slow is not paused";
    GameState::SetPlaying(false);
    EXPECT_TRUE(GameState::IsPause());
    engine::Time::SetScale(0.5f);
    EXPECT_TRUE(GameState::IsPause());
    GameState::SetPause(false);
    EXPECT_TRUE(GameState::IsPlaying());
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 0.5f);
}

TEST(GameStateTest, TabShowsAndUnlocksTheCursorWithoutPausing) {
    PauseWorld world;
    world.Press(SDL_SCANCODE_TAB);
    EXPECT_TRUE(GameState::IsPlaying());
    EXPECT_TRUE(engine::Input::CursorVisible());
    // Here the cursor is already unlocked in the frame of the key press, with no further frame
    // needed.
    EXPECT_FALSE(engine::Input::CursorLocked());
    // Another frame of play must not lock the cursor again.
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

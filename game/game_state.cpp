/*
 * Holds no pause flag of its own: the engine clock is the state, and the cursor's visibility is
 * set along with it.
 */
#include "game/game_state.h"

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

namespace voxisle {

GameState* GameState::instance() {
    if (cached == nullptr) cached = engine::SceneObject::FindFirst<GameState>();
    return cached;
}

bool GameState::IsPause() { return engine::Time::Paused(); }

void GameState::SetPause(bool pause) {
    engine::Time::SetPaused(pause);
    engine::Input::SetCursorVisible(pause);
}

void GameState::OnStart() { SetPause(false); }

void GameState::OnFrame() {
    // The lock is set before the button is read, so a pause toggled below changes it only on the
    // next frame; Tab unlocks at once.
    engine::Input::SetCursorLocked(!engine::Input::CursorVisible());
    if (engine::Input::KeyWentDown(engine::KeyCode::Tab)) {
        engine::Input::SetCursorVisible(true);
        engine::Input::SetCursorLocked(false);
    }
    if (engine::Input::ButtonWentDown("Pause")) SetPause(!IsPause());
}

void GameState::OnGone() {
    if (cached == this) cached = nullptr;
}

}  // namespace voxisle

/*
 * Leaves the game for the main menu, saving first, while the player and the map still exist.
 */
#include "game/screens/b_pause.h"

#include "engine/core/scenes.h"
#include "game/ads/adverts.h"
#include "game/autosave.h"
#include "game/game_state.h"

namespace voxisle {

void bPause::Pause() {
    Autosave::SaveNow("quitting to the menu");
    Adverts::Current().ShowFullScreen(AdvertKind::AnyFullScreen);
    // The pause belongs to the clock, not the scene.
    GameState::SetPause(false);
    engine::Scenes::LoadAtEndOfFrame("Main Menu");
}

}  // namespace voxisle

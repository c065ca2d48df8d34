/*
 * Counts unscaled time each frame and exports the current map to the autosave slot when the
 * interval from the preferences has passed.
 */
#include "game/autosave.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "game/game_initializer.h"
#include "game/saved_player.h"
#include "game/scenes/game_scene.h"
#include "persistence/map_saver.h"
#include "persistence/save_utils.h"
#include "world/map.h"
#include "world/map_manager.h"

namespace voxisle {

// With 5 minutes this turns true at 300 seconds; 0 or less never does.
bool Autosave::Due(double seconds, int minutes) { return minutes > 0 && seconds >= 60.0 * minutes; }

bool Autosave::SaveNow(std::string_view why) {
    const Map* map = Map::instance();
    const MapManager* catalogue = MapManager::instance();
    if (engine::Scenes::ActiveName() != GameScene::NAME || map == nullptr || catalogue == nullptr ||
        GameInitializer::IsMapEmpty(*map)) {
        return false;
    }
    engine::Log::Info("Autosave: " + std::string(why));
    const SaveJob job = MapSaver::Export(SaveUtils::AutosavePath(), catalogue->blockSet, *map,
                                         SavedPlayer::Capture(), SaveUtils::Existing::Replace);
    // A job still running counts as started; only one that has already ended without success gives
    // false.
    return !job.IsDone() || job.Succeeded();
}

void Autosave::OnFrame() {
    seconds += engine::Time::UnscaledDelta();
    if (!Due(seconds, engine::Prefs::Int(MINUTES_KEY, DEFAULT_MINUTES))) return;
    // Reset whatever SaveNow returns, so a refused save waits a full interval rather than being
    // tried again every frame.
    seconds = 0;
    SaveNow("every " + std::to_string(engine::Prefs::Int(MINUTES_KEY, DEFAULT_MINUTES)) +
            " minutes");
}

}  // namespace voxisle

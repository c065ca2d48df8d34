#pragma once
// SavedPlayer: the player's part of a save. Capture reads it from the running game (where the
// player stands and looks, the sun level, the world's seed); a loaded save's record rides on the
// map object into the game scene, whose start puts the player back with Apply.

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "persistence/player_record.h"

namespace voxisle {

class SavedPlayer : public engine::Component {
public:
    PlayerRecord record;  // as the save had it

    // The running game's record: the object tagged "Player" and its camera, the pause screen's
    // sun level, and the seed of the world (a loaded world keeps its save's). The hotbar is
    // left empty. Without a player, no position or look.
    static PlayerRecord Capture();
    // Turns the player and the camera as the record looks and sets the pause screen on `game`
    // to its sun level; the position is placed only when the record has one: the return says
    // whether it did.
    static bool Apply(const PlayerRecord& record, engine::SceneObject& game);
};

}  // namespace voxisle

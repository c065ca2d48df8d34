/*
 * Moves the player's state between the running scene and a PlayerRecord, in both directions. The
 * two directions mirror each other for two kinds of player: a flying one keeps pitch and yaw as
 * numbers in FlyingCamera, while a walking one splits them, yaw on the body and pitch on a child.
 * A look is stored with pitch in x and yaw in y.
 */
#include "game/saved_player.h"

#include "engine/core/transform.h"
#include "game/flying_camera.h"
#include "game/screens/pause_gui.h"
#include "generation/generation_seed.h"
#include "player/mouse_look.h"
#include "player/player_hotbar.h"
#include "world/map.h"

namespace voxisle {

namespace {

// The walking player's camera: the child that turns with the pitch.
MouseLook* PitchLook(engine::SceneObject& player) {
    // Looks at direct children only and takes the first with a MouseLook; the body's own
    // MouseLook, which turns with the yaw, is not considered.
    for (engine::Transform* child : player.GetTransform().Children()) {
        if (auto* look = child->Object().Find<MouseLook>()) return look;
    }
    return nullptr;
}

}  // namespace

PlayerRecord SavedPlayer::Capture() {
    PlayerRecord record;
    if (engine::SceneObject* player = engine::SceneObject::FindByTag("Player")) {
        record.position = player->GetTransform().Position();
        if (const auto* flying = player->Find<FlyingCamera>()) {
            record.look = engine::Vector2(flying->pitch, MouseLook::WrapAngle(flying->yaw));
        } else {
            // The walker's angles are read back from the rotations; without a pitch child the
            // pitch is 0.
            const float yaw = MouseLook::GetAngles(player->GetTransform().LocalRotation()).y;
            const MouseLook* pitch = PitchLook(*player);
            record.look = engine::Vector2(
                pitch != nullptr ? MouseLook::GetAngles(pitch->GetTransform().LocalRotation()).x
                                 : 0.0f,
                yaw);
        }
    }
    if (const auto* pause = engine::SceneObject::FindFirst<PauseGUI>()) {
        record.sunLevel = pause->sunLevel;
    }
    if (const PlayerHotbar* hotbar = PlayerHotbar::Find()) record.hotbar = hotbar->Get().Names();
    const Map* map = Map::instance();
    const SavedPlayer* loaded = map != nullptr ? map->Object().Find<SavedPlayer>() : nullptr;
    // A seed that came with a loaded save wins, so saving that world again keeps it; the current
    // generation seed serves only when no loaded record has one.
    record.seed =
        loaded != nullptr && loaded->record.seed ? loaded->record.seed : GenerationSeed::Current();
    return record;
}

bool SavedPlayer::Apply(const PlayerRecord& record, engine::SceneObject& game) {
    // Done before the player is looked up, so the sun level is restored even if the scene has no
    // player.
    if (record.sunLevel) {
        if (auto* pause = game.Find<PauseGUI>()) pause->SetSunLevel(*record.sunLevel);
    }
    engine::SceneObject* player = engine::SceneObject::FindByTag("Player");
    if (player == nullptr) return false;
    // Set writes the preference too, so a hotbar that starts after this frame starts from it.
    if (auto* hotbar = player->Find<PlayerHotbar>(); hotbar != nullptr && !record.hotbar.empty()) {
        hotbar->Set(Hotbar::FromNames(record.hotbar));
    }
    if (record.look) {
        const engine::Vector2 look = *record.look;
        if (auto* flying = player->Find<FlyingCamera>()) {
            flying->pitch = look.x;
            flying->yaw = look.y;  // turned to on its next frame
        } else {
            player->GetTransform().SetLocalRotation(MouseLook::FromAngles({0.0f, look.y}));
            // The rotation and the component's stored angles are set together so that they agree.
            if (auto* yaw = player->Find<MouseLook>()) yaw->angles = {0.0f, look.y};
            if (MouseLook* pitch = PitchLook(*player)) {
                pitch->GetTransform().SetLocalRotation(MouseLook::FromAngles({look.x, 0.0f}));
                pitch->angles = {look.x, 0.0f};
            }
        }
    }
    // By now the look and hotbar are already restored; false tells the caller that the player
    // still needs a place.
    if (!record.position) return false;
    player->GetTransform().SetPosition(*record.position);
    return true;
}

}  // namespace voxisle

#pragma once
// The game's walking player on a PlayerWorld, driven through the input layer frame by frame:
// SDL events in, Input::BeginFrame, then the runtime's frame. It starts with the hotbar's kit.

#include <SDL.h>

#include "engine/core/prefs.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "game/scenes/game_scene.h"
#include "player/builder.h"
#include "player/character_motor.h"
#include "player/hotbar.h"
#include "player/mouse_look.h"
#include "player_world.h"
#include "support/sdl_events.h"

namespace voxisle::test {

struct PlayerRig : PlayerWorld {
    static constexpr float FRAME = 1.0f / 60.0f;
    engine::SceneObject* player;
    Builder* builder;

    // The player's feet at `feet`, turned to `yaw` degrees (0 looks along +z, 90 along +x).
    explicit PlayerRig(engine::Vector3 feet, float yaw = 0, float pitch = 0) {
        engine::Input::Reset();
        engine::Input::SetCursorLocked(true);
        engine::Prefs::DeleteKey(Hotbar::PREF_KEY);  // every rig starts with the kit
        player = engine::SceneObject::Create("Player");
        player->SetTag("Player");
        GameScene::AddWalkingPlayer(*player, yaw, pitch);
        player->GetTransform().SetPosition(feet);
        builder = player->Find<Builder>();
        Frame();  // every component has started
    }
    ~PlayerRig() { engine::Input::Reset(); }

    void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine::Input::BeginFrame(FRAME);
            runtime.RunFrame(FRAME);
        }
    }
    static void Send(const SDL_Event& event) { engine::Input::HandleEvent(event); }
    // A click of the left (0) or right (1) button: down for one frame, then up.
    void Click(int button) {
        const Uint8 sdlButton = button == 0 ? SDL_BUTTON_LEFT : SDL_BUTTON_RIGHT;
        Send(MouseButton(sdlButton, true));
        Frame();
        Send(MouseButton(sdlButton, false));
        Frame();
    }
    DataBlock Cell(Vector3i pos) const { return map->GetBlock(pos); }
};

}  // namespace voxisle::test

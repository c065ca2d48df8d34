// Every action through every input kind, end to end: a virtual game controller that SDL itself
// announces and reports, and fingers pushed onto SDL's event queue, moving, turning, jumping,
// digging and placing with the game's player.

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/input_devices.h"
#include "engine/input/virtual_pad.h"
#include "player/touch_overlay.h"
#include "player_rig.h"

namespace voxisle {
namespace {

void Pump() {
    SDL_Event event;
    SDL_PumpEvents();
    while (SDL_PollEvent(&event) != 0) engine::Input::HandleEvent(event);
}

struct DeviceRig : test::PlayerRig {
    // Looking along +z at a rock three cells ahead, at eye height.
    DeviceRig() : PlayerRig({10.5f, 10, 10.5f}) {
        Floor(10, 0, 30);
        Set({10, 11, 14}, "Rock");
        builder->selectedBlock = Kind("Brick");
    }
    void Frames(int frames) {
        for (int i = 0; i < frames; ++i) {
            Pump();
            Frame();
        }
    }
};

TEST(ControllerEndToEndTest, SticksButtonAndTriggersWalkTurnJumpDigAndPlace) {
    DeviceRig rig;
    engine::InputDevices devices;
    engine::VirtualPad pad;
    rig.Frames(3);  // the device is announced and opened as a game controller

    // The right trigger digs the rock ahead; the left one places a brick back.
    pad.SetAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1);
    rig.Frames(2);
    pad.SetAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
    rig.Frames(2);
    EXPECT_TRUE(rig.Cell({10, 11, 14}).IsEmpty());
    rig.Set({10, 11, 15}, "Rock");
    pad.SetAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 1);
    rig.Frames(2);
    pad.SetAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0);
    rig.Frames(2);
    EXPECT_EQ(rig.Cell({10, 11, 14}).ToString(), "Brick");

    // The left stick walks forward (SDL's y grows downwards).
    pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTY, -1);
    rig.Frames(60);
    pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTY, 0);
    rig.Frames(10);
    const engine::Vector3 walked = rig.player->GetTransform().Position();
    EXPECT_GT(walked.z, 11.5f);
    EXPECT_NEAR(walked.z, 13.7f, 0.05f);  // against the brick at z 14

    // A jumps.
    pad.SetButton(SDL_CONTROLLER_BUTTON_A, true);
    rig.Frames(8);
    EXPECT_GT(rig.player->GetTransform().Position().y, 10.3f);
    pad.SetButton(SDL_CONTROLLER_BUTTON_A, false);
    rig.Frames(60);

    // The right stick turns the body.
    pad.SetAxis(SDL_CONTROLLER_AXIS_RIGHTX, 1);
    rig.Frames(20);
    pad.SetAxis(SDL_CONTROLLER_AXIS_RIGHTX, 0);
    rig.Frames(10);
    EXPECT_GT(MouseLook::GetAngles(rig.player->GetTransform().Rotation()).y, 30);
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, engine::Vector2 at, engine::Vector2 screen) {
    return test::Finger(type, id, at.x / screen.x, at.y / screen.y);
}

engine::Vector2 Middle(engine::Rect r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

TEST(TouchEndToEndTest, ButtonsStickLookAndJumpFromFingersOnSdlsQueue) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    DeviceRig rig;
    const engine::Vector2 screen(1280, 720);
    engine::Input::SetScreenSize(1280, 720);
    auto push = [&](Uint32 type, SDL_FingerID id, engine::Vector2 at) {
        SDL_Event event = Finger(type, id, at, screen);
        SDL_PushEvent(&event);
    };
    auto* overlay = rig.player->Find<TouchOverlay>();
    rig.Frames(1);
    EXPECT_FALSE(overlay->IsShown());

    // The dig button removes the rock ahead; the place button puts a brick back.
    const engine::Vector2 dig = Middle(engine::Input::TouchDigArea());
    push(SDL_FINGERDOWN, 1, dig);
    push(SDL_FINGERUP, 1, dig);
    rig.Frames(2);
    EXPECT_TRUE(rig.Cell({10, 11, 14}).IsEmpty());
    EXPECT_TRUE(overlay->IsShown());
    rig.Set({10, 11, 15}, "Rock");
    const engine::Vector2 place = Middle(engine::Input::TouchPlaceArea());
    push(SDL_FINGERDOWN, 2, place);
    rig.Frames(1);
    push(SDL_FINGERUP, 2, place);
    rig.Frames(2);
    EXPECT_EQ(rig.Cell({10, 11, 14}).ToString(), "Brick");

    // A stick on the left half walks forward.
    const engine::Vector2 stick(200, 500);
    push(SDL_FINGERDOWN, 3, stick);
    push(SDL_FINGERMOTION, 3, stick - engine::Vector2(0, 100));
    rig.Frames(60);
    push(SDL_FINGERUP, 3, stick);
    rig.Frames(10);
    EXPECT_NEAR(rig.player->GetTransform().Position().z, 13.7f, 0.05f);

    // A tap on the jump area, down and up within one frame, still jumps.
    const engine::Vector2 jump = Middle(engine::Input::TouchJumpArea());
    push(SDL_FINGERDOWN, 4, jump);
    push(SDL_FINGERUP, 4, jump);
    float highest = 0;
    for (int i = 0; i < 30; ++i) {
        rig.Frames(1);
        highest = std::max(highest, rig.player->GetTransform().Position().y - 10);
    }
    EXPECT_GT(highest, 0.3f);

    // Dragging on the right half turns the view.
    const engine::Vector2 look(900, 300);
    push(SDL_FINGERDOWN, 5, look);
    push(SDL_FINGERMOTION, 5, look + engine::Vector2(120, 0));
    rig.Frames(20);
    push(SDL_FINGERUP, 5, look);
    rig.Frames(2);
    EXPECT_GT(MouseLook::GetAngles(rig.player->GetTransform().Rotation()).y, 20);

    // A key press hands the game back to the keyboard: the buttons go.
    rig.Send(test::Key(SDL_SCANCODE_W, true));
    rig.Send(test::Key(SDL_SCANCODE_W, false));
    rig.Frames(1);
    EXPECT_FALSE(overlay->IsShown());
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
}  // namespace voxisle

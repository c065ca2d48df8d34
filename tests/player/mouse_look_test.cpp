// Looking around: the pitch limits, angles that wrap, the body's yaw and the camera's pitch,
// and the jump input that a quick tap must still reach.

#include "player/mouse_look.h"

#include <gtest/gtest.h>

#include "engine/input/input_script.h"
#include "player/character_input_controller.h"
#include "player_rig.h"

namespace voxisle {
namespace {

// Checks how look input becomes stored angles and a rotation, and how the player reacts to jump
// input and deep water. The narrow tests use Looker, which runs one frame so the component starts,
// then calls Look directly and compares its angles with those read back from the transform. The
// others run a whole PlayerRig, where input passes through the frame loop.
struct WrapCase {
    float in, out;
};

class WrapAngleTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapAngleTest, IntoTheHalfTurnEitherSide) {
    EXPECT_NEAR(MouseLook::WrapAngle(GetParam().in), GetParam().out, 1e-4f);
}

// The range is half open: 180 comes back as -180, so each direction has one value. 725 loses two
// full turns and gives 5.
INSTANTIATE_TEST_SUITE_P(Angles, WrapAngleTest,
                         ::testing::Values(WrapCase{0, 0}, WrapCase{350, -10}, WrapCase{-350, 10},
                                           WrapCase{180, -180}, WrapCase{725, 5},
                                           WrapCase{-90, -90}));

struct Looker {
    engine::Runtime runtime;
    MouseLook* look;
    explicit Looker(MouseLook::Axis axis, engine::Quaternion start) {
        engine::SceneObject* object = engine::SceneObject::Create("Eye");
        // Must precede the first frame, which takes the starting angles from this rotation.
        object->GetTransform().SetLocalRotation(start);
        look = object->Attach<MouseLook>();
        look->axis = axis;
        engine::Input::Reset();
        runtime.RunFrame(0.02f);  // starts: the angles come from the rotation
    }
    // Read from the transform, not from look->angles, so a stored angle that never reached the
    // rotation is noticed.
    engine::Vector2 Angles() const {
        return MouseLook::GetAngles(look->GetTransform().LocalRotation());
    }
};

TEST(MouseLookTest, ThePitchStopsStraightUpAndStraightDown) {
    Looker eye(MouseLook::Axis::X, MouseLook::FromAngles({0, 0}));
    // Negative pitch is up. At five degrees a unit, ten calls ask for 250 degrees.
    for (int i = 0; i < 10; ++i) eye.look->Look({0, 5}, 1);  // up, far past the limit
    EXPECT_NEAR(eye.look->angles.x, -90, 1e-3f);
    EXPECT_NEAR(eye.Angles().x, -90, 0.1f);
    for (int i = 0; i < 20; ++i) eye.look->Look({0, -5}, 1);
    EXPECT_NEAR(eye.look->angles.x, 90, 1e-3f);
    EXPECT_NEAR(eye.Angles().x, 90, 0.1f);
}

TEST(MouseLookTest, ASlightUpwardLookKeptAsAFullTurnDoesNotSnapDown) {
    Looker eye(MouseLook::Axis::X, MouseLook::FromAngles({0, 0}));
    eye.look->angles.x = 350;  // ten degrees up, written the other way round
    // No motion, yet the angle must be wrapped before it is limited: 350 limited first would
    // become 90, straight down.
    eye.look->Look({0, 0}, 1);
    EXPECT_NEAR(eye.look->angles.x, -10, 1e-3f);
    EXPECT_NEAR(eye.Angles().x, -10, 0.1f);
}

TEST(MouseLookTest, TheBodyTakesOnlyTheYawAndTheCameraOnlyThePitch) {
    Looker body(MouseLook::Axis::Y, MouseLook::FromAngles({0, 30}));
    EXPECT_NEAR(body.look->angles.y, 30, 1e-3f);
    body.look->Look({2, -3}, 1);  // right 10 degrees, down 15
    EXPECT_NEAR(body.Angles().y, 40, 0.1f);
    EXPECT_NEAR(body.Angles().x, 0, 0.1f);

    engine::Input::Reset();
}

TEST(MouseLookTest, LookingStraightDownKeepsTheCameraUnturned) {
    Looker eye(MouseLook::Axis::X, MouseLook::FromAngles({0, 0}));
    // Asks for 125 degrees and stops at 90, where yaw and roll turn about the same line and a yaw
    // read back is easily wrong.
    for (int i = 0; i < 5; ++i) eye.look->Look({0, -5}, 1);
    EXPECT_NEAR(eye.Angles().y, 0, 0.1f);  // not spun round by the straight-down view
}

TEST(MouseLookTest, LookMotionWhilePausedIsNotSavedUp) {
    test::PlayerRig rig({10.5f, 10, 10.5f});
    engine::InputScript turn = engine::InputScript::Parse("axis Mouse X 1\n", "turn.txt");
    turn.Step();
    engine::Time::SetPaused(true);
    rig.Frame(30);
    EXPECT_NEAR(rig.player->Find<MouseLook>()->angles.y, 0, 1e-3f) << "paused";
    engine::Time::SetPaused(false);
    engine::InputScript stop = engine::InputScript::Parse("axis Mouse X 0\n", "stop.txt");
    // The axis returns to 0 before any unpaused frame runs, so a turn seen below could only be
    // motion kept from the pause.
    stop.Step();
    rig.Frame(30);
    EXPECT_NEAR(MouseLook::GetAngles(rig.player->GetTransform().Rotation()).y, 0, 0.5f);
    EXPECT_NEAR(rig.player->Find<MouseLook>()->angles.y, 0, 1e-3f);
}

TEST(CharacterInputControllerTest, AJumpTappedWithinOneFrameStillJumps) {
    test::PlayerRig rig({10.5f, 10, 10.5f});
    rig.Floor(10, 0, 20);
    rig.Frame(10);
    // Down and up before the frame: the button is never seen held.
    rig.Send(test::Key(SDL_SCANCODE_SPACE, true));
    rig.Send(test::Key(SDL_SCANCODE_SPACE, false));
    float highest = 0;
    for (int i = 0; i < 40; ++i) {
        rig.Frame();
        highest = std::max(highest, rig.player->GetTransform().Position().y - 10);
    }
    EXPECT_NEAR(highest, 0.5f, 0.06f);  // a tapped jump: the base height only
}

TEST(CharacterInputControllerTest, DeepWaterSwitchesToSwimming) {
    test::PlayerRig rig({10.5f, 10, 10.5f});
    rig.Floor(5, 0, 20);
    // Water fills y 5 up to 12, covering a body 1.8 high with its feet at 10.
    for (int y = 5; y < 12; ++y) rig.Set({10, y, 10}, "Water");
    rig.Frame(2);
    auto* walking = rig.player->Find<CharacterMotor>();
    EXPECT_FALSE(walking->IsEnabled());
    // A dry cell on the floor's top, so walking must come back on.
    rig.player->GetTransform().SetPosition({14.5f, 5, 14.5f});
    rig.Frame(2);
    EXPECT_TRUE(walking->IsEnabled());
}

}  // namespace
}  // namespace voxisle

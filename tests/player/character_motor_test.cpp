// Walking, jumping and swimming: the figures of the motors, step by step.

#include "player/character_motor.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "player/character_motor_swimming.h"
#include "player_world.h"

namespace voxisle {
namespace {

// Fifty steps make a second, so the 100-step loops below cover two seconds.
constexpr float DT = 0.02f;

// A walking and a swimming motor share one capsule above a floor whose top is at y 10. Nothing
// steps them on its own: a test calls one motor or the other, so the two never move the body in
// the same step.
struct Walker {
    test::PlayerWorld world;
    CharacterCollider* body;
    CharacterMotor* motor;
    CharacterMotorSwimming* swimmer;
    float now = 0;

    explicit Walker(engine::Vector3 feet = {20.5f, 10, 20.5f}) {
        world.Floor(10, 0, 40);
        body = world.Capsule(feet);
        motor = body->Object().Attach<CharacterMotor>();
        swimmer = body->Object().Attach<CharacterMotorSwimming>();
    }
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            // The clock advances first, so the motor gets the time at the end of the step: 0.02 on
            // the first call, not 0.
            now += DT;
            motor->Step(DT, now);
        }
    }
    // Leaves out y, so gravity and jumps do not count towards the walking speed.
    float HorizontalSpeed() const {
        return glm::length(engine::Vector2(motor->velocity.x, motor->velocity.z));
    }
};

TEST(CharacterMotorTest, StandingStillStaysOnTheGround) {
    Walker walker;
    walker.Step(50);
    EXPECT_NEAR(walker.body->GetPosition().y, 10, 1e-4f);
    EXPECT_TRUE(walker.motor->IsGrounded());
    EXPECT_NEAR(walker.motor->velocity.y, 0, 1e-3f);
}

TEST(CharacterMotorTest, GroundSpeedGrowsByPointFourPerStepToSix) {
    Walker walker;
    // Feet placed exactly on a floor have no contact until gravity has moved them, so the walker
    // settles first. Otherwise the first measured step could still count as airborne and gain less
    // speed.
    walker.Step(2);
    walker.motor->inputMoveDirection = {0, 0, 1};
    // Step 15 is the first to reach the limit: 15 * 0.4 = 6.0. The five steps after the loop show
    // that the speed then stays there.
    for (int step = 1; step <= 15; ++step) {
        walker.Step();
        EXPECT_NEAR(walker.HorizontalSpeed(), std::min(0.4f * static_cast<float>(step), 6.0f),
                    1e-3f)
            << step;
    }
    walker.Step(5);
    EXPECT_NEAR(walker.HorizontalSpeed(), 6, 1e-3f);
}

TEST(CharacterMotorTest, InTheAirSpeedGrowsByPointOnePerStep) {
    // The feet start 20 blocks above the floor, so the five steps end long before a landing could
    // bring in the faster ground acceleration.
    Walker walker({20.5f, 30, 20.5f});
    walker.motor->inputMoveDirection = {1, 0, 0};
    for (int step = 1; step <= 5; ++step) {
        walker.Step();
        EXPECT_NEAR(walker.HorizontalSpeed(), 0.1f * static_cast<float>(step), 1e-3f);
    }
}

TEST(CharacterMotorTest, FallingNeverExceedsFiveBlocksASecond) {
    // Two seconds at 5 blocks a second is a drop of 10, well short of the floor 50 below, so
    // landing does not cut the measurement short.
    Walker walker({20.5f, 60, 20.5f});
    float fastest = 0;
    for (int i = 0; i < 100; ++i) {
        const float before = walker.body->GetPosition().y;
        walker.Step();
        // Measured from the distance the body really moved, not from the motor's own velocity. A
        // drop of 0.1 in one step is 0.1 / 0.02 = 5.
        fastest = std::max(fastest, (before - walker.body->GetPosition().y) / DT);
    }
    EXPECT_NEAR(fastest, 5, 1e-3f);
}

// Returns the highest rise of the feet above the floor in the 100 steps after take-off. The press
// lasts one step in both cases; only the hold flag differs, and it stays set for the whole flight.
float JumpHeight(bool hold) {
    Walker walker;
    walker.Step(3);
    walker.motor->inputJump = true;
    walker.motor->holdingInputJump = hold;
    walker.Step();
    // Released before the loop, so that landing within those two seconds does not start a second
    // jump from the same press.
    walker.motor->inputJump = false;
    float highest = 0;
    for (int i = 0; i < 100; ++i) {
        walker.Step();
        highest = std::max(highest, walker.body->GetPosition().y - 10);
    }
    return highest;
}

TEST(CharacterMotorTest, ATappedJumpRisesHalfABlockAndAHeldOneNearlyTwo) {
    EXPECT_NEAR(JumpHeight(false), 0.5f, 0.06f);
    EXPECT_NEAR(JumpHeight(true), 1.9f, 0.1f);
}

TEST(CharacterMotorTest, AJumpPressedJustBeforeLandingStartsOnLanding) {
    // From 0.8 above the floor, at no more than 5 blocks a second, landing takes at least 0.16 s
    // or 8 steps; the 30 steps leave room for that.
    Walker walker({20.5f, 10.8f, 20.5f});
    walker.motor->inputJump = true;  // the input keeps a held press for 0.2 s
    walker.motor->holdingInputJump = true;
    bool landed = false, jumped = false;
    for (int i = 0; i < 30 && !jumped; ++i) {
        walker.Step();
        // Ground contact is noted before the jump is looked at, so a jump reported in mid-air,
        // before a landing, does not count.
        if (walker.motor->IsGrounded()) landed = true;
        jumped = landed && walker.motor->IsJumping();
    }
    EXPECT_TRUE(jumped);
}

TEST(CharacterMotorTest, VelocityIsKeptInBlocksPerSecondWhateverTheStep) {
    Walker walker;
    walker.Step(2);
    walker.motor->inputMoveDirection = {0, 0, 1};
    walker.Step(20);
    const float speed = walker.HorizontalSpeed();
    // A shorter step than the one before neither multiplies the speed (as a displacement read
    // back over the new step's length would) nor moves the body further than that speed.
    const engine::Vector3 before = walker.body->GetPosition();
    // A quarter of the usual step. At 6 blocks a second the last full step moved 0.12, which read
    // back over 0.005 s would give 24; the right move here is 0.03.
    walker.motor->Step(0.005f, walker.now);
    EXPECT_NEAR(walker.HorizontalSpeed(), speed, 0.05f);
    EXPECT_NEAR(glm::length(walker.body->GetPosition() - before), speed * 0.005f, 1e-3f);
}

TEST(SwimmingMotorTest, SinkingNeverExceedsThreeBlocksASecond) {
    Walker walker({20.5f, 40, 20.5f});
    float fastest = 0;
    for (int i = 0; i < 100; ++i) {
        const float before = walker.body->GetPosition().y;
        walker.swimmer->Step(DT, 0);
        fastest = std::max(fastest, (before - walker.body->GetPosition().y) / DT);
    }
    EXPECT_NEAR(fastest, 3, 1e-3f);
}

TEST(SwimmingMotorTest, OneCellOfWaterAtTheFeetIsWadedTwoAreSwum) {
    Walker walker;
    // One cell gives 1 / 1.8 = 0.556, just under the 0.6 threshold. Two give 1.11, so the level is
    // not capped at 1.
    walker.world.Set({20, 10, 20}, "Water");
    EXPECT_NEAR(walker.swimmer->GetWaterLevel(), 1 / 1.8f, 1e-4f);
    EXPECT_FALSE(walker.swimmer->IsInWater());  // on solid ground the threshold is 0.6
    walker.world.Set({20, 11, 20}, "Water");
    EXPECT_NEAR(walker.swimmer->GetWaterLevel(), 2 / 1.8f, 1e-4f);
    EXPECT_TRUE(walker.swimmer->IsInWater());
}

TEST(SwimmingMotorTest, HoldingJumpRisesToTheSurface) {
    Walker walker;
    // The top layer of water, y 9, replaces the floor there, which puts the surface level with the
    // floor's top at y 10.
    for (int x = 18; x <= 22; ++x) {
        for (int z = 18; z <= 22; ++z) {
            for (int y = 3; y <= 9; ++y) walker.world.Set({x, y, z}, "Water");
        }
    }
    walker.body->SetPosition({20.5f, 4, 20.5f});
    walker.swimmer->inputEmersion = true;
    for (int i = 0; i < 400; ++i) walker.swimmer->Step(DT, static_cast<float>(i) * DT);
    // Bobbing with the head out: the feet a little more than one block under the surface.
    EXPECT_GT(walker.body->GetPosition().y, 8.3f);
    EXPECT_LT(walker.body->GetPosition().y, 9.6f);
}

}  // namespace
}  // namespace voxisle

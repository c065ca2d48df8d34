// Removing, placing and toggling through the Builder, with the rules that refuse an edit, the
// cursor it shows and the clicks that are not for the world.

#include "player/builder.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "blocks/block_sounds.h"
#include "blocks/door_block.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "player/block_feedback.h"
#include "player/world_input_gate.h"
#include "player_rig.h"

namespace voxisle {
namespace {

int Plays(std::string_view sound) { return engine::Audio::PlayCount(sound); }

// The eye is 1.6 above the feet: standing at y 10 it looks along y 11.6, at the cells y 11.
constexpr float FEET = 10;

TEST(BuilderTest, RemovesTheAimedCubeAndPlacesOnTheFaceTheRayEntered) {
    test::PlayerRig rig({10.5f, FEET, 10.5f}, 90);  // looking along +x
    rig.Floor(10, 0, 20);
    rig.Set({13, 11, 10}, "Rock");
    rig.Frame();
    EXPECT_TRUE(rig.builder->IsCursorShown());
    rig.Click(0);
    EXPECT_TRUE(rig.Cell({13, 11, 10}).IsEmpty());

    rig.Set({13, 11, 10}, "Rock");
    rig.builder->selectedBlock = rig.Kind("Brick");
    rig.Click(1);
    EXPECT_EQ(rig.Cell({12, 11, 10}).ToString(), "Brick");
}

TEST(BuilderTest, AFlowerIsReplacedInItsOwnCell) {
    test::PlayerRig rig({10.5f, FEET, 10.5f}, 90, 30);  // looking down to the ground ahead
    rig.Floor(10, 0, 20);
    rig.Edit({12, 10, 10}, "Flower");
    rig.builder->selectedBlock = rig.Kind("Brick");
    rig.Frame();
    Vector3i pos, prevPos;
    rig.builder->GetCursor(pos, prevPos);
    ASSERT_EQ(pos, Vector3i(12, 10, 10));
    EXPECT_EQ(prevPos, pos);
    rig.Click(1);
    EXPECT_EQ(rig.Cell({12, 10, 10}).ToString(), "Brick");
}

TEST(BuilderTest, OpenSkyShowsNoCursorAndClicksDoNothing) {
    test::PlayerRig rig({10.5f, FEET, 10.5f}, 0, -90);
    rig.Floor(10, 0, 20);
    rig.builder->selectedBlock = rig.Kind("Brick");
    rig.Frame(3);
    EXPECT_FALSE(rig.builder->IsCursorShown());
    rig.Click(0);
    rig.Click(1);
    EXPECT_EQ(rig.Cell({10, 9, 10}).ToString(), "Rock");
    EXPECT_TRUE(rig.Cell({10, 12, 10}).IsEmpty());
}

TEST(BuilderTest, ASecondaryClickOnADoorTogglesItAndPlacesNothing) {
    test::PlayerRig rig({10.5f, FEET, 10.5f}, 0, 10);  // along +z, a little down
    rig.Floor(10, 0, 20);
    rig.Edit({10, 10, 13}, "Door");
    rig.builder->selectedBlock = rig.Kind("Brick");
    rig.Click(1);
    EXPECT_TRUE(rig.Cell({10, 10, 13}).GetBit(DoorBlock::DOOR_STATE_MASK));
    EXPECT_TRUE(rig.Cell({10, 10, 12}).IsEmpty());
    // Its cursor encloses the whole door.
    const Box bounds = Builder::GetBlockBounds(rig.Cell({10, 11, 13}), {10, 11, 13});
    EXPECT_FLOAT_EQ(bounds.min.y, 10);
    EXPECT_FLOAT_EQ(bounds.max.y, 12);
}

TEST(BuilderTest, ADoorNeverSwingsOrIsPlacedIntoThePlayer) {
    test::PlayerRig rig({10.5f, FEET, 10.5f}, 0, 30);
    rig.Floor(10, 0, 20);
    // A door right beside the player, hinged so that opening swings the slab along x = 11.
    rig.Edit({10, 10, 11}, "Door", BlockDirection::Backward);
    const DataBlock closed = rig.Cell({10, 10, 11});
    const Box swung = [&] {
        DataBlock open = closed;
        open.ToggleBit(DoorBlock::DOOR_STATE_MASK);
        return Builder::GetBlockBounds(open, {10, 10, 11});
    }();
    rig.player->GetTransform().SetPosition({swung.center().x, FEET, swung.center().z});
    const int opened = Plays(BlockSounds::DOOR_OPEN);
    EXPECT_FALSE(rig.builder->ToggleDoor({10, 11, 11}));
    EXPECT_EQ(rig.Cell({10, 10, 11}), closed);
    EXPECT_EQ(Plays(BlockSounds::DOOR_OPEN), opened);  // a refused swing is silent
    // Well away from the swing, it opens.
    rig.player->GetTransform().SetPosition({10.5f, FEET, 14.5f});
    EXPECT_TRUE(rig.builder->ToggleDoor({10, 11, 11}));
    EXPECT_EQ(Plays(BlockSounds::DOOR_OPEN), opened + 1);

    // Placing one: its upper cell would reach into the player's head.
    rig.player->GetTransform().SetPosition({15.5f, FEET + 1, 15.75f});
    rig.builder->selectedBlock = rig.Kind("Door");
    const std::string placeWood = BlockSounds::Name(BlockAction::Place, SoundFamily::Wood);
    const int placed = Plays(placeWood);
    EXPECT_FALSE(rig.builder->Place({15, 10, 16}));  // the upper cell grazes the capsule
    EXPECT_TRUE(rig.Cell({15, 10, 16}).IsEmpty());
    EXPECT_EQ(Plays(placeWood), placed);
    EXPECT_TRUE(rig.builder->Place({15, 10, 18}));
    EXPECT_EQ(Plays(placeWood), placed + 1);
}

TEST(BuilderTest, OnlyTheWorldsFloorOfBedrockStays) {
    struct Case {
        const char* what;
        float feet, pitch;
        Vector3i cell;
        bool stays;
    };
    const Case cases[] = {
        {"the floor under the feet", 1, 90, {10, 0, 10}, true},
        {"a bedrock placed on the floor", 2, 90, {10, 1, 10}, false},
        {"a bedrock placed ahead", FEET, 0, {13, 11, 10}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::PlayerRig rig({10.5f, c.feet, 10.5f}, 90, c.pitch);
        for (int x = 0; x <= 20; ++x) {
            for (int z = 0; z <= 20; ++z) rig.Set({x, 0, z}, "Bedrock");
        }
        if (c.feet == FEET) rig.Floor(10, 0, 20);
        rig.Set(c.cell, "Bedrock");
        rig.Frame();
        const std::string dig = BlockSounds::Name(BlockAction::Dig, SoundFamily::Stone);
        const int dug = Plays(dig);
        rig.Click(0);
        EXPECT_EQ(rig.Cell(c.cell).ToString(), c.stays ? "Bedrock" : "Null");
        EXPECT_EQ(Plays(dig), dug + (c.stays ? 0 : 1));
    }
}

TEST(BuilderTest, ASolidBlockIsNeverPlacedWhereItWouldOverlapThePlayer) {
    test::PlayerRig rig({10.5f, FEET, 10.5f}, 0, 90);  // looking straight down at the feet
    rig.Floor(10, 0, 20);
    rig.builder->selectedBlock = rig.Kind("Brick");
    rig.Click(1);
    EXPECT_TRUE(rig.Cell({10, 10, 10}).IsEmpty());
    // A kind that does not block movement is not refused by the capsule.
    rig.builder->selectedBlock = rig.Kind("Flower");
    rig.Click(1);
    EXPECT_EQ(rig.Cell({10, 10, 10}).ToString(), "Flower");
}

TEST(BuilderTest, WaterIsAimedAtFromTheShoreAndLookedThroughFromInside) {
    test::PlayerRig rig({10.5f, FEET, 10.5f}, 90, 30);
    rig.Floor(10, 0, 20);
    rig.Set({12, 10, 10}, "Water");
    rig.Frame();
    Vector3i pos, prevPos;
    EXPECT_TRUE(rig.builder->GetCursor(pos, prevPos).IsFluid());
    rig.player->Find<CharacterMotor>()->SetEnabled(false);  // swimming
    EXPECT_EQ(rig.builder->GetCursor(pos, prevPos).ToString(), "Rock");
    EXPECT_EQ(pos, Vector3i(13, 9, 10));  // the floor under the water's far side
}

TEST(BuilderTest, ClicksWhilePausedOrWithTheCursorFreeAreNotForTheWorld) {
    test::PlayerRig rig({10.5f, FEET, 10.5f}, 90);
    rig.Floor(10, 0, 20);
    rig.Set({13, 11, 10}, "Rock");
    engine::Time::SetPaused(true);
    rig.Click(0);
    EXPECT_FALSE(rig.Cell({13, 11, 10}).IsEmpty());
    engine::Time::SetPaused(false);
    engine::Input::SetCursorLocked(false);
    rig.Click(0);
    EXPECT_FALSE(rig.Cell({13, 11, 10}).IsEmpty());
    engine::Input::SetCursorLocked(true);
    WorldInputGate::guiTookPress = [] { return true; };
    rig.Click(0);
    WorldInputGate::guiTookPress = nullptr;
    EXPECT_FALSE(rig.Cell({13, 11, 10}).IsEmpty());
    rig.Click(0);
    EXPECT_TRUE(rig.Cell({13, 11, 10}).IsEmpty());
}

TEST(BuilderTest, TheLightLinesNameTheCellsAndNeverReadOffTheMap) {
    // Standing on the top of the world, above the map's last layer, looking straight down.
    test::PlayerRig rig({10.5f, 256, 10.5f}, 0, 90);
    rig.Set({10, 255, 10}, "Rock");
    rig.Frame(3);
    engine::Log::Capture capture;
    for (const SDL_Scancode key : {SDL_SCANCODE_LCTRL, SDL_SCANCODE_RCTRL}) {
        rig.Send(test::Key(key, true));
        rig.Frame();
        rig.Send(test::Key(key, false));
        rig.Frame();
    }
    EXPECT_TRUE(capture.Contains("(10 256 10) Sun: - -  Glow: - (off the map)"));  // prevPos
    EXPECT_TRUE(capture.Contains("Rock (10 255 10) Sun: 15 "));
    // Placing on the top face of that block aims off the map: nothing changes, nothing breaks.
    rig.builder->selectedBlock = rig.Kind("Brick");
    rig.Click(1);
    EXPECT_FALSE(rig.builder->Place({10, 256, 10}));
    EXPECT_EQ(rig.Cell({10, 255, 10}).ToString(), "Rock");
}

// Only an edit that changed a cell counts (the hand swings at it) and shows: pieces from a
// removed block, a pop over a placed one for a moment.
TEST(BuilderTest, EditsThatChangeACellCountAndShowAndRefusedOnesDoNeither) {
    test::PlayerRig rig({10.5f, FEET, 10.5f}, 90);  // looking along +x
    rig.Floor(10, 0, 20);
    rig.Set({13, 11, 10}, "Rock");
    const BlockFeedback* feedback = rig.player->Find<BlockFeedback>();
    ASSERT_EQ(rig.builder->feedback, feedback);
    rig.Frame();
    rig.Click(0);
    EXPECT_EQ(rig.builder->Edits(), 1);
    EXPECT_FALSE(feedback->Pieces().Empty());
    rig.builder->Remove({13, 11, 10});  // empty already: nothing changes
    EXPECT_EQ(rig.builder->Edits(), 1);

    rig.builder->selectedBlock = rig.Kind("Brick");
    EXPECT_FALSE(rig.builder->Place({10, 10, 10})) << "where the player stands";
    EXPECT_EQ(rig.builder->Edits(), 1);
    EXPECT_FALSE(feedback->PopCentre());
    EXPECT_TRUE(rig.builder->Place({14, 11, 10}));
    EXPECT_EQ(rig.builder->Edits(), 2);
    rig.Frame();
    // The pop stays on its cell while the player, whose object it hangs under, moves and turns.
    rig.player->GetTransform().SetPosition({11.5f, FEET, 12.5f});
    rig.player->GetTransform().SetRotation(MouseLook::FromAngles({0.0f, 30.0f}));
    rig.Frame();
    ASSERT_TRUE(feedback->PopCentre());
    EXPECT_LT(glm::distance(*feedback->PopCentre(), engine::Vector3(14.5f, 11.5f, 10.5f)), 1e-4f);
    rig.builder->Remove({14, 11, 10});
    EXPECT_FALSE(feedback->PopCentre()) << "gone with its block";
    EXPECT_TRUE(rig.builder->Place({14, 11, 10}));
    rig.Frame(static_cast<int>(BlockFeedback::POP_SECONDS / test::PlayerRig::FRAME) + 1);
    EXPECT_FALSE(feedback->PopCentre()) << "over once its time is up";
    rig.Frame(static_cast<int>(BlockPieces::LIFETIME / test::PlayerRig::FRAME) + 1);
    EXPECT_TRUE(feedback->Pieces().Empty());
}

TEST(BuilderTest, ThePopSwellsPastTheCellAndSettlesBackToIt) {
    struct Case {
        float age;
        float least, most;
    };
    const float pop = BlockFeedback::POP_SECONDS;
    for (const Case c : {Case{0, 1.0f, 1.03f}, Case{pop / 2, 1.1f, 1.15f},
                         Case{pop * 0.95f, 1.0f, 1.05f}, Case{pop, 1, 1}}) {
        const float scale = BlockFeedback::PopScale(c.age);
        EXPECT_GE(scale, c.least) << "age " << c.age;
        EXPECT_LE(scale, c.most) << "age " << c.age;
    }
}

struct DirectionCase {
    engine::Vector3 backward;
    BlockDirection expected;
};

class BlockDirectionTest : public ::testing::TestWithParam<DirectionCase> {};

TEST_P(BlockDirectionTest, TheLongerAxisWinsAndTiesGoToZ) {
    EXPECT_EQ(Builder::GetBlockDirection(GetParam().backward), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Facings, BlockDirectionTest,
                         ::testing::Values(DirectionCase{{0, 0, 1}, BlockDirection::Forward},
                                           DirectionCase{{0, 0, -1}, BlockDirection::Backward},
                                           DirectionCase{{1, 0, 0.5f}, BlockDirection::Right},
                                           DirectionCase{{-1, 0, 0.5f}, BlockDirection::Left},
                                           DirectionCase{{1, 0, 1}, BlockDirection::Forward},
                                           DirectionCase{{-1, 0, -1}, BlockDirection::Backward},
                                           DirectionCase{{0, 0, 0}, BlockDirection::Forward}));

}  // namespace
}  // namespace voxisle

namespace voxisle {
namespace {

TEST(BuilderTest, TheCursorStaysLevelAndGoesWithThePlayer) {
    test::PlayerRig rig({10.5f, FEET, 10.5f}, 37);  // turned: the outline must not turn
    rig.Floor(10, 0, 20);
    rig.Set({12, 11, 12}, "Rock");
    rig.player->GetTransform().SetLocalRotation(MouseLook::FromAngles({0, 45}));
    rig.Frame(3);
    ASSERT_TRUE(rig.builder->IsCursorShown());
    engine::Transform& outline = rig.builder->cursor->GetTransform();
    EXPECT_NEAR(glm::length(outline.PointToWorld({0.5f, 0.5f, 0.5f}) -
                            engine::Vector3(13.01f, 12.01f, 13.01f)),
                0, 1e-4f);
    EXPECT_NEAR(outline.PointToWorld({-0.5f, -0.5f, -0.5f}).x, 11.99f, 1e-4f);
    engine::DestroyNow(rig.player);  // the scene ending: the outline goes with it
    rig.Frame(2);
    EXPECT_EQ(engine::SceneObject::FindByTag("Player"), nullptr);
}

}  // namespace
}  // namespace voxisle

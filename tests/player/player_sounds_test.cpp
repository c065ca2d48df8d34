// The body's sounds: steps that sound like the floor and only while walking on it, and a splash
// for coming down into water but none for being put into it.

#include "player/player_sounds.h"

#include <gtest/gtest.h>

#include <string>

#include "blocks/block_sounds.h"
#include "engine/audio/audio.h"
#include "player_rig.h"

namespace voxisle {
namespace {

int Count(std::string_view name) { return engine::Audio::PlayCount(name); }

TEST(PlayerSoundsTest, StepsSoundLikeTheFloorAndOnlyWhileWalking) {
    struct Case {
        const char* floor;
        SoundFamily family;
    };
    for (const Case c : {Case{"Rock", SoundFamily::Stone}, Case{"Planks", SoundFamily::Wood},
                         Case{"Grass", SoundFamily::Grass}, Case{"Sand", SoundFamily::Sand},
                         Case{"Glass", SoundFamily::Glass}}) {
        test::PlayerRig rig({10.5f, 10, 10.5f});
        for (int x = 0; x <= 40; ++x) {
            for (int z = 0; z <= 40; ++z) rig.Set({x, 9, z}, c.floor);
        }
        rig.Frame(30);
        const std::string step = BlockSounds::Name(BlockAction::Step, c.family);
        const int before = Count(step);
        rig.Frame(60);
        EXPECT_EQ(Count(step), before) << c.floor << ": standing still";
        rig.Send(test::Key(SDL_SCANCODE_W, true));
        rig.Frame(60);
        rig.Send(test::Key(SDL_SCANCODE_W, false));
        // About five blocks in the second: a step after one, then one every two.
        EXPECT_GE(Count(step) - before, 2) << c.floor;
        EXPECT_LE(Count(step) - before, 4) << c.floor;
    }
}

TEST(PlayerSoundsTest, FallingIntoWaterSplashesOnceButBeingPutInItDoesNot) {
    test::PlayerRig rig({10.5f, 13, 10.5f});
    rig.Floor(5, 0, 40);
    for (int x = 5; x <= 15; ++x) {
        for (int y = 5; y <= 9; ++y) {
            for (int z = 5; z <= 15; ++z) rig.Set({x, y, z}, "Water");
        }
    }
    const int before = Count(BlockSounds::SPLASH);
    rig.Frame(120);  // down into the pool, and floating in it
    EXPECT_EQ(Count(BlockSounds::SPLASH), before + 1);
    // Out onto the dry floor and back, as a start or a load places the player.
    rig.player->GetTransform().SetPosition({30.5f, 5, 30.5f});
    rig.Frame(60);
    rig.player->GetTransform().SetPosition({10.5f, 6, 10.5f});
    rig.Frame(60);
    EXPECT_EQ(Count(BlockSounds::SPLASH), before + 1);
}

}  // namespace
}  // namespace voxisle

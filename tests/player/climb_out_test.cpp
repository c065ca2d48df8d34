// Leaving the water: a swimmer holding forward and Jump against a shore climbs out onto a ledge
// up to a block above the water's surface, and stays in the water below a higher wall.

#include <gtest/gtest.h>

#include "player/character_motor.h"
#include "player_rig.h"

namespace voxisle {
namespace {

// A sea of water from y 5 to 9 (its surface at y 10) up to z 12; the shore, sand up to
// `bankTop`, from z 13 on. The swimmer starts in the sea, facing the shore (+z).
constexpr int SURFACE = 10;
constexpr int SHORE_Z = 13;

struct ShoreCase {
    const char* what;
    int bankTop;  // the shore's top face
    bool climbsOut;
};

class ClimbOutTest : public ::testing::TestWithParam<ShoreCase> {};

TEST_P(ClimbOutTest, ForwardAndJumpAgainstTheShore) {
    const ShoreCase& c = GetParam();
    test::PlayerRig rig({10.5f, 7, 9.5f});
    rig.Floor(5, 0, 24);
    for (int x = 0; x <= 24; ++x) {
        for (int z = 0; z <= 24; ++z) {
            const bool shore = z >= SHORE_Z;
            for (int y = 5; y < (shore ? c.bankTop : SURFACE); ++y) {
                rig.Set({x, y, z}, shore ? "Sand" : "Water");
            }
        }
    }
    rig.Send(test::Key(SDL_SCANCODE_W, true));
    rig.Send(test::Key(SDL_SCANCODE_SPACE, true));
    rig.Frame(150);
    rig.Send(test::Key(SDL_SCANCODE_SPACE, false));
    rig.Send(test::Key(SDL_SCANCODE_W, false));
    rig.Frame(30);
    const engine::Vector3 at = rig.player->GetTransform().Position();
    if (c.climbsOut) {
        EXPECT_NEAR(at.y, static_cast<float>(c.bankTop), 0.02f);
        EXPECT_GT(at.z, static_cast<float>(SHORE_Z) + 1);
        EXPECT_TRUE(rig.player->Find<CharacterMotor>()->IsEnabled());  // walking
    } else {
        EXPECT_LT(at.y, static_cast<float>(SURFACE));
        EXPECT_LT(at.z, static_cast<float>(SHORE_Z));
    }
}

INSTANTIATE_TEST_SUITE_P(Shores, ClimbOutTest,
                         ::testing::Values(ShoreCase{"LevelWithTheWater", SURFACE, true},
                                           ShoreCase{"OneBlockAbove", SURFACE + 1, true},
                                           ShoreCase{"TwoBlocksAbove", SURFACE + 2, false}),
                         [](const auto& shore) { return std::string(shore.param.what); });

}  // namespace
}  // namespace voxisle

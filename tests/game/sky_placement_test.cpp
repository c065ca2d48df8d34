// Where the sky's lights stand by the sun level: the sun high by day, on the horizon at dusk and
// under it at night; the moon rising opposite as it sets, the stars out only round and after
// sunset.
#include "game/sky_placement.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "game/screens/pause_gui.h"

namespace voxisle {
namespace {

constexpr float NIGHT = PauseGUI::MIN_SUN;  // the slider's lowest, where the night colours are

TEST(SkyPlacementTest, PlacesTheSunTheMoonAndTheStarsBySunLevel) {
    struct Case {
        const char* name;
        float sun;
        float minSun, maxSun;  // the sun's elevation, degrees
        bool moonShows, starsShow, dusk;
    };
    const Case cases[] = {
        {"full sun", 1.0f, 55, 90, false, false, false},
        {"the game's opening day", 0.6f, 20, 50, false, false, false},
        {"dusk", 0.2f, -2, 8, true, true, true},
        {"night", NIGHT, -90, -5, true, true, false},
        {"darker than the slider goes", 0.0f, -90, -5, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SkyPlacement sky = SkyPlacement::At(c.sun, NIGHT);
        EXPECT_GE(sky.sunElevation, c.minSun);
        EXPECT_LE(sky.sunElevation, c.maxSun);
        EXPECT_NEAR(glm::length(sky.sun), 1.0f, 1e-5f);
        EXPECT_NEAR(glm::length(sky.moon), 1.0f, 1e-5f);
        EXPECT_EQ(sky.sun.y > 0, sky.sunElevation > 0);
        EXPECT_EQ(sky.moonShows > 0, c.moonShows);
        if (c.moonShows) {
            EXPECT_GT(sky.moon.y, 0.2f);  // well up where it shows
        }
        EXPECT_EQ(sky.stars > 0, c.starsShow);
        EXPECT_EQ(sky.dusk > 0.5f, c.dusk);
        // The moon stands across the sky from the sun.
        EXPECT_LT(sky.sun.x * sky.moon.x + sky.sun.z * sky.moon.z, 0.0f);
    }
    EXPECT_EQ(SkyPlacement::At(NIGHT, NIGHT).stars, 1.0f);
}

TEST(SkyPlacementTest, TheSunClimbsAsTheLevelRises) {
    float last = -1000;
    for (float sun = 0.0f; sun <= 1.0f; sun += 0.05f) {
        const float elevation = SkyPlacement::At(sun, NIGHT).sunElevation;
        EXPECT_GE(elevation, last) << sun;
        last = elevation;
    }
}

}  // namespace
}  // namespace voxisle

/*
 * Turns one sun level into the sun's elevation, then derives everything else from that elevation:
 * the moon's height, both directions, and the shares of moon, stars and dusk. It keeps no state,
 * so equal levels give equal skies.
 */
#include "game/sky_placement.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

namespace voxisle {

namespace {
constexpr float DUSK_DEGREES = 10.0f;
constexpr float STARS_FROM = 6.0f, STARS_FULL = -6.0f;  // the sun's elevation
constexpr float MOON_FROM = 20.0f, MOON_FULL = 0.0f;
constexpr float MOON_AT_SUNSET = 25.0f;  // the moon's elevation as the sun sets
constexpr float MOON_FALL = 0.9f;        // degrees it sinks per degree the sun climbs

// Also works downwards, with `from` above `full`: stars at elevation 0 give (0 - 6) / (-6 - 6) =
// 0.5. The two ends must differ.
float Ramp(float value, float from, float full) {
    return std::clamp((value - from) / (full - from), 0.0f, 1.0f);
}
}  // namespace

engine::Vector3 SkyPlacement::Direction(float azimuth, float elevation) {
    const float a = glm::radians(azimuth), e = glm::radians(elevation);
    return {std::sin(a) * std::cos(e), std::sin(e), std::cos(a) * std::cos(e)};
}

SkyPlacement SkyPlacement::At(float sun, float nightSun) {
    SkyPlacement placement;
    // With nightSun at 1/15, a level of 0.2 gives 1/7, so the sun stands at -10 + 70 / 7 = 0, on
    // the horizon.
    const float day = Ramp(sun, nightSun, 1.0f);
    placement.sunElevation = LOWEST_SUN + (HIGHEST_SUN - LOWEST_SUN) * day;
    // Runs from 34 degrees with the sun at its lowest to -29 with it at its highest.
    placement.moonElevation = MOON_AT_SUNSET - MOON_FALL * placement.sunElevation;
    placement.sun = Direction(SUN_AZIMUTH, placement.sunElevation);
    placement.moon = Direction(SUN_AZIMUTH + 180.0f, placement.moonElevation);
    placement.moonShows = Ramp(placement.sunElevation, MOON_FROM, MOON_FULL);
    placement.stars = Ramp(placement.sunElevation, STARS_FROM, STARS_FULL);
    placement.dusk = 1.0f - std::min(std::abs(placement.sunElevation) / DUSK_DEGREES, 1.0f);
    return placement;
}

}  // namespace voxisle

#pragma once
// SkyPlacement: where the sun and the moon stand and how much of the night sky shows, from the
// sun level (the ambient light the pause screen's slider sets, 0..1): the sun high at full
// light, on the horizon near the slider's low end and under it at its lowest; the moon rises
// opposite as the sun goes down, and the stars come out round its setting.

#include "engine/core/math.h"

namespace voxisle {

struct SkyPlacement {
    static constexpr float HIGHEST_SUN = 60.0f;  // degrees above the horizon at full light
    static constexpr float LOWEST_SUN = -10.0f;  // at the night level and under it
    static constexpr float SUN_AZIMUTH = 60.0f;  // degrees from +z towards +x

    float sunElevation = 0;  // degrees above the horizon
    float moonElevation = 0;
    engine::Vector3 sun{0.0f};   // unit, towards the sun
    engine::Vector3 moon{0.0f};  // unit, towards the moon
    float moonShows = 0;         // 0..1
    float stars = 0;             // 0..1
    float dusk = 0;              // 0..1: 1 with the sun on the horizon, 0 from 10 degrees off

    // At sun level `sun`, for night colours at `nightSun` and below.
    static SkyPlacement At(float sun, float nightSun);
    // The unit direction at `azimuth` degrees from +z towards +x, `elevation` degrees up.
    static engine::Vector3 Direction(float azimuth, float elevation);
};

}  // namespace voxisle

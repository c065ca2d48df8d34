#pragma once
// SkyLook: what the sky shows over its gradient: the sun's disc with a glow round it, the
// moon's disc, stars, and one layer of clouds at a height above the world, drifting with the
// wind. The defaults show none of them.

#include "engine/core/math.h"

namespace engine {

struct SkyLook {
    Vector3 sunDirection{0.0f, 1.0f, 0.0f};    // unit, from the eye towards the sun
    Color sunColor{1.0f, 0.96f, 0.85f, 0.0f};  // alpha: how much the disc and its glow show
    Vector3 moonDirection{0.0f, -1.0f, 0.0f};
    float moon = 0.0f;    // 0..1: how much the moon shows
    float stars = 0.0f;   // 0..1
    float clouds = 0.0f;  // the share of the sky they cover, 0..1
    Color cloudColor{1.0f, 1.0f, 1.0f, 1.0f};
    float cloudHeight = 192.0f;      // world y of the layer
    Vector2 cloudDrift{0.0f, 0.0f};  // how far the wind has carried them, blocks along x and z
};

}  // namespace engine

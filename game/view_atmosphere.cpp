/*
 * Sets the camera's sky, fog, tint and far plane afresh every late frame from the eye's position,
 * the pause screen's sun level and viewColumns. Apply picks one of two looks, inside a fluid or in
 * the open, and only the open one goes through ApplySky. Since each look overwrites the colours,
 * fog and tint of the other, crossing the surface needs no separate reset.
 */
#include "game/view_atmosphere.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "game/game_initializer.h"
#include "game/screens/pause_gui.h"
#include "game/sky_placement.h"
#include "game/view_distance.h"
#include "world/chunk.h"
#include "world/map.h"

namespace voxisle {

namespace {
constexpr float FOG_START_SHARE = 0.55f;  // near the world's edge, as far as the fog's end allows
}  // namespace

// With nightSun 1/15 and daySun 0.6, a level of 1/3 is halfway and mixes both equally. The two
// levels must differ, as their gap is the divisor. Alpha is the day colour's at every level.
engine::Color ViewAtmosphere::AtSun(engine::Color day, engine::Color night, float sun) const {
    const float share = std::clamp((sun - nightSun) / (daySun - nightSun), 0.0f, 1.0f);
    const auto mix = [share](float dark, float light) {
        return dark * (1.0f - share) + light * share;
    };
    return {mix(night.r, day.r), mix(night.g, day.g), mix(night.b, day.b), day.a};
}

bool ViewAtmosphere::IsInFluid(engine::Vector3 point) {
    const Map* map = Map::instance();
    if (map == nullptr) return false;
    // Floor, not a plain cast, which rounds towards zero: x = -0.5 belongs to cell -1, but a cast
    // would put it in cell 0.
    const Vector3i cell{static_cast<int>(std::floor(point.x)),
                        static_cast<int>(std::floor(point.y)),
                        static_cast<int>(std::floor(point.z))};
    return map->GetBlock(cell).IsFluid();
}

float ViewAtmosphere::DistanceToWorldEdge(engine::Vector3 point) {
    const Map* map = Map::instance();
    if (map == nullptr) return 0.0f;
    const Vector3i size = GameInitializer::ComputeSize(*map);
    const float xEnd = static_cast<float>(size.x * Chunk::X_SIZE);
    const float zEnd = static_cast<float>(size.z * Chunk::Z_SIZE);
    // The used part starts at 0 on both axes. A point beyond a side makes that side's term
    // negative, which the next line turns into 0.
    const float distance = std::min({point.x, xEnd - point.x, point.z, zEnd - point.z});
    return std::max(distance, 0.0f);
}

void ViewAtmosphere::ApplySky(float sun) {
    const SkyPlacement placement = SkyPlacement::At(sun, nightSun);
    const auto blend = [](engine::Color from, engine::Color to, float share) {
        const float keep = 1.0f - share;
        return engine::Color{from.r * keep + to.r * share, from.g * keep + to.g * share,
                             from.b * keep + to.b * share, from.a * keep + to.a * share};
    };
    // The warmth fades quickly from the horizon's sunset into the night.
    const float warm = placement.dusk * placement.dusk;
    camera->backgroundColor = blend(AtSun(horizon, nightHorizon, sun), dusk, 0.45f * warm);
    camera->skyColor = AtSun(zenith, nightZenith, sun);
    engine::SkyLook& sky = camera->sky;
    sky.sunDirection = placement.sun;
    sky.sunColor = blend({1.0f, 0.96f, 0.86f, 1.0f}, dusk, placement.dusk);
    // The sun's alpha fades as it sinks: full from 2 degrees up, half at -3, gone at -8.
    sky.sunColor.a = std::clamp((placement.sunElevation + 8.0f) / 10.0f, 0.0f, 1.0f);
    sky.moonDirection = placement.moon;
    sky.moon = placement.moonShows;
    sky.stars = placement.stars;
    sky.clouds = clouds;
    sky.cloudHeight = cloudHeight;
    sky.cloudColor = blend(AtSun(cloudColor, nightCloudColor, sun), dusk, 0.35f * warm);
}

void ViewAtmosphere::OnStart() { Apply(); }

void ViewAtmosphere::OnLateFrame() {
    // Drift adds up over time, so it stays out of Apply, which OnStart runs as well. Scaling by
    // the frame's time keeps the speed independent of the frame rate.
    if (camera != nullptr) camera->sky.cloudDrift += wind * engine::Time::Delta();
    Apply();
}

void ViewAtmosphere::Apply() {
    // Looked up until found, then kept; without a camera, nothing is set and underFluid keeps its
    // value.
    if (camera == nullptr) camera = Object().Find<engine::Camera>();
    if (camera == nullptr) return;
    underFluid = IsInFluid(GetTransform().Position());
    const float sun = PauseGUI::Ambient();
    camera->farPlane = ViewDistance::FarPlane(viewColumns);
    if (underFluid) {
        camera->backgroundColor = AtSun(fluidColor, nightFluidColor, sun);
        // The same colour above and at the horizon leaves no gradient to see through the fog.
        camera->skyColor = camera->backgroundColor;
        camera->fogStart = 0.0f;
        // A short view distance still wins, so the fog closes before the unbuilt columns.
        camera->fogEnd = std::min(fluidFogEnd, ViewDistance::FogEnd(viewColumns));
        camera->tint = AtSun(fluidTint, nightFluidTint, sun);
    } else {
        ApplySky(sun);
        // The floor of minFogEnd stops the fog from closing on the eye at the world's edge, where
        // the distance falls to 0.
        const float edge = std::max(DistanceToWorldEdge(GetTransform().Position()), minFogEnd);
        camera->fogEnd = std::min(ViewDistance::FogEnd(viewColumns), edge);
        // Near the edge the start must shrink with the end: at 7 columns the view's fog runs from
        // 49.5 to 90, but 40 blocks from the edge it ends at 40 and starts at 22.
        camera->fogStart =
            std::min(ViewDistance::FogStart(viewColumns), camera->fogEnd * FOG_START_SHARE);
        // White takes away the tint a fluid left behind.
        camera->tint = {1.0f, 1.0f, 1.0f, 1.0f};
    }
}

}  // namespace voxisle

#include "game/view_distance.h"

#include "engine/core/prefs.h"
#include "world/chunk.h"

namespace voxisle {

namespace {
// The builder takes a ring a few frames at a time; flying on meanwhile brings its edge nearer.
constexpr float BUILD_LAG_BLOCKS = 6.0f;
constexpr float FOG_START_SHARE = 0.55f;
constexpr float FAR_PLANE_SLACK = 1.0f;
}  // namespace

std::optional<int> ViewDistance::Stored() {
    if (!engine::Prefs::Has(PREF_KEY)) return std::nullopt;
    const int stored = engine::Prefs::Int(PREF_KEY);
    return IsValid(stored) ? std::optional<int>(stored) : std::nullopt;
}

float ViewDistance::FogEnd(int columns) {
    return static_cast<float>(Radius(columns) * Chunk::X_SIZE) - BUILD_LAG_BLOCKS;
}

float ViewDistance::FogStart(int columns) { return FogEnd(columns) * FOG_START_SHARE; }

float ViewDistance::FarPlane(int columns) { return FogEnd(columns) + FAR_PLANE_SLACK; }

}  // namespace voxisle

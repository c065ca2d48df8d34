/*
 * Derives draw settings from the words in a shader's name; the list of known names serves
 * KnownNames and IsKnown and is not consulted by Of.
 */
#include "engine/render/shader_mode.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {
constexpr std::array<std::string_view, 8> KNOWN_NAMES = {
    "voxel/opaque", "voxel/cutout",         "voxel/leaves",         "voxel/leaves_alpha_cutout",
    "voxel/alpha",  "voxel/plant_cull_off", "voxel/alpha_cull_off", "voxel/water_alpha_cull_off",
};
}  // namespace

std::span<const std::string_view> ShaderMode::KnownNames() { return KNOWN_NAMES; }

bool ShaderMode::IsKnown(std::string_view shaderName) {
    return std::find(KNOWN_NAMES.begin(), KNOWN_NAMES.end(), shaderName) != KNOWN_NAMES.end();
}

ShaderMode ShaderMode::Of(std::string_view shaderName) {
    const auto has = [shaderName](std::string_view word) {
        return shaderName.find(word) != std::string_view::npos;
    };
    ShaderMode mode;
    // In "voxel/leaves_alpha_cutout" the cutout outweighs alpha, so it is tested, not blended.
    mode.blended = has("alpha") && !has("cutout");
    mode.twoSided = shaderName.ends_with("cull_off");
    mode.alphaTested = mode.twoSided || has("leaves") || has("cutout");
    // "voxel/water_alpha_cull_off" sets all four flags; a name with none of the words sets none.
    mode.singleLayer = mode.blended && has("water");
    return mode;
}

}  // namespace engine

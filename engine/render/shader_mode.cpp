#include "engine/render/shader_mode.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {
constexpr std::array<std::string_view, 6> KNOWN_NAMES = {
    "voxel/opaque", "voxel/cutout",         "voxel/leaves",
    "voxel/alpha",  "voxel/plant_cull_off", "voxel/alpha_cull_off",
};
}  // namespace

std::span<const std::string_view> ShaderMode::KnownNames() { return KNOWN_NAMES; }

bool ShaderMode::IsKnown(std::string_view shaderName) {
    return std::find(KNOWN_NAMES.begin(), KNOWN_NAMES.end(), shaderName) != KNOWN_NAMES.end();
}

ShaderMode ShaderMode::Of(std::string_view shaderName) {
    ShaderMode mode;
    mode.blended = shaderName.find("alpha") != std::string_view::npos;
    mode.twoSided = shaderName.ends_with("cull_off");
    mode.alphaTested = mode.twoSided || shaderName.find("leaves") != std::string_view::npos ||
                       shaderName.find("cutout") != std::string_view::npos;
    return mode;
}

}  // namespace engine

#include "engine/render/shader_mode.h"

namespace engine {

ShaderMode ShaderMode::Of(std::string_view shaderName) {
    ShaderMode mode;
    mode.blended = shaderName.find("alpha") != std::string_view::npos;
    mode.twoSided = shaderName.ends_with("cull_off");
    mode.alphaTested = mode.twoSided || shaderName.find("leaves") != std::string_view::npos ||
                       shaderName.find("cutout") != std::string_view::npos;
    return mode;
}

}  // namespace engine

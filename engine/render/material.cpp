/*
 * Sets the shader name and the drawing mode derived from it together, so the two stay in step.
 */
#include "engine/render/material.h"

#include <utility>

namespace engine {

Material::Material(std::string materialName, std::string shader, Texture2D* texture)
    : name(std::move(materialName)), mainTexture(texture) {
    // Goes through the setter so that mode is worked out here too.
    SetShaderName(std::move(shader));
}

void Material::SetShaderName(std::string shader) {
    shaderName = std::move(shader);
    mode = ShaderMode::Of(shaderName);
}

}  // namespace engine

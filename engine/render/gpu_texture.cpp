/*
 * Owns one GL texture name: the constructor fixes its sampling, Upload replaces the whole picture,
 * and Bind attaches it to a texture unit for drawing.
 */
#include "engine/render/gpu_texture.h"

#include <stdexcept>
#include <string>

#include "engine/render/gl.h"

namespace engine {

GpuTexture::GpuTexture() {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // GL's default minifying filter reads mipmaps, and as Upload fills level 0 only, the texture
    // would be incomplete without this.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GpuTexture::~GpuTexture() { glDeleteTextures(1, &texture); }

void GpuTexture::Upload(int width, int height, std::span<const Color32> pixels) {
    // The sign checks come first, since a negative size would turn huge in the unsigned product.
    if (width <= 0 || height <= 0 ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        throw std::invalid_argument("texture upload: " + std::to_string(pixels.size()) +
                                    " pixels for " + std::to_string(width) + "x" +
                                    std::to_string(height));
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
}

void GpuTexture::Bind(int unit) const {
    // The unit stays active afterwards, so a later Upload binds its texture there.
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, texture);
}

}  // namespace engine

/*
 * Decodes a PNG through stb_image into a texture of 32-bit pixels, bottom row first.
 */
#include "engine/render/png_reader.h"

#include <cstring>
#include <stdexcept>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

namespace engine {

std::unique_ptr<Texture2D> PngReader::Load(const std::filesystem::path& file) {
    auto texture = std::make_unique<Texture2D>();
    int channels = 0;
    // Texture rows run bottom to top, files top to bottom.
    stbi_set_flip_vertically_on_load_thread(1);
    // The final 4 forces four channels whatever the file holds, so each pixel fills one Color32;
    // channels only receives the file's own count.
    stbi_uc* data =
        stbi_load(file.string().c_str(), &texture->width, &texture->height, &channels, 4);
    if (data == nullptr) {
        throw std::runtime_error(file.string() + ": not a readable PNG picture (" +
                                 stbi_failure_reason() + ")");
    }
    texture->pixels.resize(static_cast<std::size_t>(texture->width) *
                           static_cast<std::size_t>(texture->height));
    // A 2x3 picture copies 6 pixels, 24 bytes. The buffer belongs to stb, so it is freed after the
    // copy.
    std::memcpy(texture->pixels.data(), data, texture->pixels.size() * sizeof(Color32));
    stbi_image_free(data);
    texture->name = file.stem().string();
    return texture;
}

}  // namespace engine

/*
 * Turns PNG data into a Texture2D through stb_image. Load reads from a path and Decode from
 * memory, but both set stb's vertical flip for the calling thread before decoding, ask for four
 * channels whatever the source holds, and pass the raw buffer to one helper that checks, copies
 * and frees it.
 */
#include "engine/render/png_reader.h"

#include <cstring>
#include <stdexcept>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

namespace engine {

namespace {

// Takes over what stb decoded: rows bottom first, as textures hold them.
std::unique_ptr<Texture2D> Texture(stbi_uc* data, int width, int height, const std::string& name) {
    if (data == nullptr) {
        throw std::runtime_error(name + ": not a readable PNG picture (" + stbi_failure_reason() +
                                 ")");
    }
    auto texture = std::make_unique<Texture2D>();
    texture->width = width;
    texture->height = height;
    // The copy below takes its byte count from this size: a 3x2 picture has 6 pixels of four bytes
    // each, so 24 bytes.
    texture->pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    std::memcpy(texture->pixels.data(), data, texture->pixels.size() * sizeof(Color32));
    stbi_image_free(data);
    texture->name = name;
    return texture;
}

}  // namespace

std::unique_ptr<Texture2D> PngReader::Load(const std::filesystem::path& file) {
    int width = 0, height = 0, channels = 0;
    // Texture rows run bottom to top, files top to bottom.
    stbi_set_flip_vertically_on_load_thread(1);
    stbi_uc* data = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
    auto texture = Texture(data, width, height, file.string());
    // The helper needed the full path for its error text; the texture keeps only the stem, so
    // art/grass.png becomes grass.
    texture->name = file.stem().string();
    return texture;
}

std::unique_ptr<Texture2D> PngReader::Decode(std::string_view bytes, const std::string& name) {
    int width = 0, height = 0, channels = 0;
    stbi_set_flip_vertically_on_load_thread(1);
    stbi_uc* data =
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                              static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    return Texture(data, width, height, name);
}

}  // namespace engine

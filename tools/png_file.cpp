/*
 * Moves an Image to and from a PNG on disk through the stb codecs, whose implementations are
 * compiled in here as static functions. Both directions work with four bytes per pixel in r, g, b,
 * a order, and both turn a codec failure into a runtime_error naming the path.
 */
#include "tools/png_file.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

// The single-header PNG codecs are third-party code that does not meet our warning flags.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wsign-conversion"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wdouble-promotion"
#pragma GCC diagnostic ignored "-Wpedantic"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace voxisle::tools {

void WritePng(const std::string& path, const Image& image) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(image.Pixels().size() * 4);
    for (const Rgba p : image.Pixels()) bytes.insert(bytes.end(), {p.r, p.g, p.b, p.a});
    // Bytes from one row to the next, without padding: a 16-pixel-wide image gives 64.
    const int stride = image.Width() * 4;
    if (stbi_write_png(path.c_str(), image.Width(), image.Height(), 4, bytes.data(), stride) == 0) {
        throw std::runtime_error("cannot write PNG file " + path);
    }
}

Image ReadPng(const std::string& path) {
    int w = 0, h = 0, channels = 0;
    // The final 4 asks for RGBA whatever the file stores, so the loop below can step four bytes
    // per pixel.
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (data == nullptr) throw std::runtime_error("cannot read PNG file " + path);
    Image image(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Widened before multiplying; with w = 16, pixel (3, 2) starts at byte (2 * 16 + 3) *
            // 4 = 140.
            const stbi_uc* p = data + (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                                       static_cast<std::size_t>(x)) *
                                          4;
            image.Set(x, y, {p[0], p[1], p[2], p[3]});
        }
    }
    stbi_image_free(data);
    return image;
}

}  // namespace voxisle::tools

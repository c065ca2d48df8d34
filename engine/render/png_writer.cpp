/*
 * Encodes RGBA pixels as PNG through stb_image_write, to a file or to a string. Both ways check
 * the pixel count first, then give stb a pointer to the last row and a negative stride, which
 * flips the picture without copying it.
 */
#include "engine/render/png_writer.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace engine {

namespace {

// Must run before LastRow, whose pointer lies inside the span only when both sides are positive
// and the count is exact.
void CheckSize(const std::string& what, int width, int height, std::span<const Color32> pixels) {
    if (width <= 0 || height <= 0 ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        throw std::invalid_argument(what + ": " + std::to_string(pixels.size()) + " pixels for a " +
                                    std::to_string(width) + "x" + std::to_string(height) +
                                    " picture");
    }
}

// Start at the last row and step back one row per row: the file gets the top row first.
const unsigned char* LastRow(int width, int height, std::span<const Color32> pixels) {
    // In a 4x3 picture this is pixel 8; strides of -16 bytes then lead to pixels 4 and 0.
    return reinterpret_cast<const unsigned char*>(
        pixels.data() + static_cast<std::size_t>(height - 1) * static_cast<std::size_t>(width));
}

}  // namespace

void PngWriter::Write(const std::filesystem::path& file, int width, int height,
                      std::span<const Color32> pixels) {
    CheckSize(file.string(), width, height, pixels);
    const int rowBytes = width * static_cast<int>(sizeof(Color32));
    // Cleared so that a value left by an earlier call is not reported as the reason for this
    // failure.
    errno = 0;
    if (stbi_write_png(file.string().c_str(), width, height, 4, LastRow(width, height, pixels),
                       -rowBytes) == 0) {
        // Saved before the message is built, as those calls may change errno.
        const int reason = errno;
        throw std::runtime_error(file.string() + ": cannot write the PNG picture" +
                                 (reason != 0 ? std::string(": ") + std::strerror(reason) : ""));
    }
}

std::string PngWriter::Encode(int width, int height, std::span<const Color32> pixels) {
    CheckSize("PNG picture", width, height, pixels);
    const int rowBytes = width * static_cast<int>(sizeof(Color32));
    int length = 0;
    unsigned char* bytes =
        stbi_write_png_to_mem(LastRow(width, height, pixels), -rowBytes, width, height, 4, &length);
    if (bytes == nullptr) throw std::runtime_error("cannot encode a PNG picture");
    std::string encoded(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length));
    STBIW_FREE(bytes);
    return encoded;
}

}  // namespace engine

#include "engine/render/quad_indices.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/render/gl.h"

namespace engine {

namespace {
constexpr std::size_t FIRST_QUADS = 16384;
}  // namespace

QuadIndices::QuadIndices() {
    glGenBuffers(1, &buffer);
    glGenVertexArrays(1, &fillArray);
}

QuadIndices::~QuadIndices() {
    glDeleteBuffers(1, &buffer);
    glDeleteVertexArrays(1, &fillArray);
}

void QuadIndices::Reserve(std::size_t quads) {
    if (quads <= quadCount) return;
    // Doubling keeps the refills few while the largest mesh grows.
    const std::size_t count = std::max({quads, quadCount * 2, FIRST_QUADS});
    std::vector<std::uint32_t> indices(count * 6);
    for (std::size_t q = 0; q < count; ++q) {
        const auto first = static_cast<std::uint32_t>(4 * q);
        const std::uint32_t quad[6] = {first, first + 1, first + 2, first, first + 2, first + 3};
        std::copy(quad, quad + 6, indices.begin() + static_cast<std::ptrdiff_t>(6 * q));
    }
    // Filled through a vertex array of its own, so no mesh's array takes it up by accident.
    glBindVertexArray(fillArray);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
    quadCount = count;
}

}  // namespace engine

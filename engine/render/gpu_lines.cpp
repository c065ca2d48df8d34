/*
 * Collects line segments on the CPU and uploads them as one vertex buffer when drawn. The vertex
 * array made in the constructor remembers the layout, so Draw only binds it. Draw leaves the batch
 * in place; without Clear, the next frame would draw the old segments again.
 */
#include "engine/render/gpu_lines.h"

#include "engine/render/builtin_shaders.h"
#include "engine/render/gl.h"

namespace engine {

GpuLines::GpuLines() {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glEnableVertexAttribArray(POSITION_ATTRIBUTE);
    glVertexAttribPointer(POSITION_ATTRIBUTE, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(COLOR_ATTRIBUTE);
    // GL_TRUE maps each colour byte from 0..255 to 0..1, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(COLOR_ATTRIBUTE, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
}

GpuLines::~GpuLines() {
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &vertexBuffer);
}

void GpuLines::Clear() { vertices.clear(); }

void GpuLines::Add(Vector3 from, Vector3 to, Color32 color) {
    vertices.push_back({from, color});
    vertices.push_back({to, color});
}

void GpuLines::Draw() {
    if (vertices.empty()) return;
    const std::size_t bytes = vertices.size() * sizeof(Vertex);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // Storage only grows: after a batch of 100 vertices, one of 40 overwrites the front of the
    // buffer, and the draw count leaves the stale rest unread.
    if (bytes > capacity) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), vertices.data(),
                     GL_STREAM_DRAW);
        capacity = bytes;
    } else {
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());
    }
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(vertices.size()));
    glBindVertexArray(0);
}

}  // namespace engine

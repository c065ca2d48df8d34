#pragma once
// GpuLines: line segments streamed into one GL buffer each frame and drawn in a single call.

#include <cstddef>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class GpuLines {
public:
    GpuLines();  // needs a current context
    ~GpuLines();
    GpuLines(const GpuLines&) = delete;
    GpuLines& operator=(const GpuLines&) = delete;

    void Clear();                                       // starts the frame's batch
    void Add(Vector3 from, Vector3 to, Color32 color);  // in world space
    void Draw();                                        // uploads the batch and draws it

private:
    struct Vertex {
        Vector3 position;
        Color32 color;
    };

    std::vector<Vertex> vertices;
    std::size_t capacity = 0;  // bytes the buffer's storage holds
    unsigned vertexArray = 0, vertexBuffer = 0;
};

}  // namespace engine

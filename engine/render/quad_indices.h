#pragma once
// QuadIndices: the one index buffer every mesh's packed quads are drawn with: quad q is the
// triangles (4q, 4q + 1, 4q + 2) and (4q, 4q + 2, 4q + 3), in 32-bit indices, grown to the most
// quads any mesh holds.

#include <cstddef>

namespace engine {

class QuadIndices {
public:
    QuadIndices();  // an empty buffer; needs a current context
    ~QuadIndices();
    QuadIndices(const QuadIndices&) = delete;
    QuadIndices& operator=(const QuadIndices&) = delete;

    // Grows the buffer to at least `quads` quads; the buffer object stays the same.
    void Reserve(std::size_t quads);
    unsigned Buffer() const { return buffer; }
    std::size_t Quads() const { return quadCount; }

private:
    unsigned buffer = 0;
    unsigned fillArray = 0;  // bound while filling: element buffers are vertex-array state
    std::size_t quadCount = 0;
};

}  // namespace engine

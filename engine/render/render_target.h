#pragma once
// RenderTarget: the colour and depth-stencil buffers a frame is drawn into. It outlives the
// frame, so the last picture can be copied to the window and read back for screenshots and tests.

#include <vector>

#include "engine/core/math.h"

namespace engine {

class RenderTarget {
public:
    RenderTarget();  // no storage until the first Resize; needs a current context
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    void Resize(int width, int height);  // keeps the buffers when the size is the same
    int Width() const { return width; }
    int Height() const { return height; }
    void Bind() const;                        // for drawing, over the whole target
    void CopyToWindow() const;                // onto the default framebuffer
    std::vector<Color32> ReadPixels() const;  // row 0 at the bottom

private:
    unsigned framebuffer = 0, colorBuffer = 0, depthBuffer = 0;
    int width = 0, height = 0;
};

}  // namespace engine

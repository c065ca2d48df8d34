#pragma once
// GpuTexture: an RGBA8 picture in a GL texture, sampled nearest with edges clamped and no
// mipmaps, so a tile of the atlas never takes colour from its neighbours.

#include <span>

#include "engine/core/math.h"

namespace engine {

class GpuTexture {
public:
    GpuTexture();  // needs a current context
    ~GpuTexture();
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;

    // Row 0 is the bottom of the picture, as texture coordinates count. Throws unless there is
    // one pixel per texel.
    void Upload(int width, int height, std::span<const Color32> pixels);
    void Bind(int unit) const;

private:
    unsigned texture = 0;
};

}  // namespace engine

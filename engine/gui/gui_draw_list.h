#pragma once
// GuiDrawList: what the GUI's drawing pass produced, as textured, tinted triangles in GUI pixels
// (origin top left) grouped into runs of one texture and one clip rectangle. The painter draws
// it over the frame.

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture2d.h"

namespace engine {

struct GuiVertex {
    Vector2 position;
    Vector2 uv;  // texture coordinates, y up
    Color32 color;
};

struct GuiDrawRun {
    const Texture2D* texture = nullptr;  // null: plain colour
    Rect clip;                           // pixels outside are not touched
    std::uint32_t first = 0, count = 0;  // indices
};

class GuiDrawList {
public:
    void Clear();
    // A rectangle with the texture's uv rectangle stretched over it; clipped by `clip`.
    void Quad(Rect rect, Rect uv, Color32 color, const Texture2D* texture, Rect clip);
    // A quad with any four corners (top left, top right, bottom right, bottom left).
    void Quad4(const Vector2 corners[4], Rect uv, Color32 color, const Texture2D* texture,
               Rect clip);

    const std::vector<GuiVertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    const std::vector<GuiDrawRun>& Runs() const { return runs; }

private:
    std::vector<GuiVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<GuiDrawRun> runs;
};

}  // namespace engine

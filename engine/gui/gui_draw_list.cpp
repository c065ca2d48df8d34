/*
 * Builds the GUI's triangle list, where quads added in a row with the same texture and clip share
 * one run.
 */
#include "engine/gui/gui_draw_list.h"

namespace engine {

void GuiDrawList::Clear() {
    vertices.clear();
    indices.clear();
    runs.clear();
}

void GuiDrawList::Quad(Rect rect, Rect uv, Color32 color, const Texture2D* texture, Rect clip) {
    const Vector2 corners[4] = {{rect.x, rect.y},
                                {rect.x + rect.width, rect.y},
                                {rect.x + rect.width, rect.y + rect.height},
                                {rect.x, rect.y + rect.height}};
    Quad4(corners, uv, color, texture, clip);
}

void GuiDrawList::Quad4(const Vector2 corners[4], Rect uv, Color32 color, const Texture2D* texture,
                        Rect clip) {
    if (clip.width <= 0 || clip.height <= 0 || color.a == 0) return;
    // Only the last run can grow: textures A, B, A give three runs, because joining the older A
    // run would change which quad covers which.
    if (runs.empty() || runs.back().texture != texture || runs.back().clip != clip) {
        runs.push_back({texture, clip, static_cast<std::uint32_t>(indices.size()), 0});
    }
    const auto base = static_cast<std::uint32_t>(vertices.size());
    // The picture's top edge is the uv rectangle's top (y up).
    vertices.push_back({corners[0], {uv.x, uv.y + uv.height}, color});
    vertices.push_back({corners[1], {uv.x + uv.width, uv.y + uv.height}, color});
    vertices.push_back({corners[2], {uv.x + uv.width, uv.y}, color});
    vertices.push_back({corners[3], {uv.x, uv.y}, color});
    // Both triangles share the diagonal from corner 0 to corner 2; with four vertices already
    // stored, base is 4 and the indices are 4, 5, 6, 4, 6, 7.
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
    runs.back().count += 6;
}

}  // namespace engine

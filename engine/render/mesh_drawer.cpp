/*
 * Keeps one program-wide list of drawers: OnShown appends, OnHidden removes, and Live returns it
 * for reading, in the order they were shown.
 */
#include "engine/render/mesh_drawer.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<MeshDrawer*>& LiveRenderers() {
    static std::vector<MeshDrawer*> renderers;
    return renderers;
}
}  // namespace

const std::vector<MeshDrawer*>& MeshDrawer::Live() { return LiveRenderers(); }

void MeshDrawer::OnShown() { LiveRenderers().push_back(this); }

void MeshDrawer::OnHidden() { std::erase(LiveRenderers(), this); }

}  // namespace engine

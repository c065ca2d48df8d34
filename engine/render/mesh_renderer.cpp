/*
 * Keeps the list of enabled mesh renderers in the order they were enabled: enabling appends,
 * disabling erases, and Live gives read access to it.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<MeshRenderer*>& LiveRenderers() {
    static std::vector<MeshRenderer*> renderers;
    return renderers;
}
}  // namespace

const std::vector<MeshRenderer*>& MeshRenderer::Live() { return LiveRenderers(); }

void MeshRenderer::OnEnable() { LiveRenderers().push_back(this); }

void MeshRenderer::OnDisable() { std::erase(LiveRenderers(), this); }

}  // namespace engine

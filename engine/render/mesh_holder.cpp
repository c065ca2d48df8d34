#include "engine/render/mesh_holder.h"

#include "engine/render/renderer.h"

namespace engine {

MeshHolder::~MeshHolder() {
    if (Renderer* renderer = Renderer::Current()) renderer->Forget(*this);
}

void MeshHolder::SetMesh(std::unique_ptr<Mesh> value) {
    mesh = std::move(value);
    ++serial;
    // Holding none, the GPU copy would only take room; a new mesh gets new buffers.
    if (mesh == nullptr) {
        if (Renderer* renderer = Renderer::Current()) renderer->Forget(*this);
    }
}

std::unique_ptr<Mesh> MeshHolder::ReleaseMesh() {
    ++serial;
    return std::move(mesh);
}

}  // namespace engine

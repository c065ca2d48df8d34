#include "engine/render/mesh_holder.h"

#include "engine/render/renderer.h"

namespace engine {

MeshHolder::~MeshHolder() {
    if (Renderer* renderer = Renderer::Current()) renderer->Forget(*this);
}

void MeshHolder::SetMesh(std::unique_ptr<Mesh> value) {
    mesh = std::move(value);
    ++serial;
}

std::unique_ptr<Mesh> MeshHolder::ReleaseMesh() {
    ++serial;
    return std::move(mesh);
}

}  // namespace engine

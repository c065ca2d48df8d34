#pragma once
// MeshHolder: the component that owns the mesh a MeshDrawer on the same object draws.

#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/render/mesh.h"

namespace engine {

class MeshHolder : public Component {
public:
    ~MeshHolder() override;  // the renderer's GPU copy of the mesh goes with it

    Mesh* GetMesh() const { return mesh.get(); }  // nullptr while it holds none
    // Frees the mesh it held; set to none, the renderer's GPU copy goes too.
    void SetMesh(std::unique_ptr<Mesh> value);
    std::unique_ptr<Mesh> ReleaseMesh();  // hands the mesh over; it then holds none
    // Grows with every SetMesh: a new mesh may reuse the old one's address and version.
    std::uint64_t MeshSerial() const { return serial; }

private:
    std::unique_ptr<Mesh> mesh;
    std::uint64_t serial = 0;
};

}  // namespace engine

#pragma once
// MeshDrawer: draws the mesh of the MeshHolder on its object, sub-mesh i with materials[i],
// every frame while it is enabled and its object shown.

#include <vector>

#include "engine/core/live_component.h"
#include "engine/render/material.h"

namespace engine {

class MeshDrawer : public LiveComponent<MeshDrawer> {
public:
    std::vector<Material*> materials;  // not owned; a sub-mesh without one is not drawn
    // Kept for the scenes that set them; nothing draws shadows.
    bool castShadows = true;
    bool receiveShadows = true;
};

}  // namespace engine

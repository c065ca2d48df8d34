/*
 * Searches the object tree once, at start, looking at an object before its children, and keeps the
 * result for the getter.
 */
#include "blocks/object_lamp.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_drawer.h"

namespace voxisle {

void ObjectLamp::OnStart() { material = FindMaterial(GetTransform()); }

engine::Material* ObjectLamp::FindMaterial(const engine::Transform& transform) {
    if (const auto* renderer = transform.Object().Find<engine::MeshDrawer>()) {
        for (engine::Material* m : renderer->materials) {
            // Null slots are skipped, so a renderer holding nothing else lets the search go on to
            // the children.
            if (m != nullptr) return m;
        }
    }
    for (const engine::Transform* child : transform.Children()) {
        if (engine::Material* found = FindMaterial(*child)) return found;
    }
    return nullptr;
}

}  // namespace voxisle

#pragma once
// ObjectLamp: marks a lamp object and finds the material it is drawn with, for screens that
// light or dim it.

#include "engine/core/component.h"

namespace engine {
class Transform;
struct Material;
}  // namespace engine

namespace voxisle {

class ObjectLamp : public engine::Component {
public:
    engine::Material* GetMaterial() const { return material; }  // null until it starts
    // The first material of the renderer on the object, else of its children depth first;
    // null when none has one.
    static engine::Material* FindMaterial(const engine::Transform& transform);

protected:
    void OnStart() override;

private:
    engine::Material* material = nullptr;
};

}  // namespace voxisle

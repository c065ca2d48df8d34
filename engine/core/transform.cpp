/*
 * Stores the pose relative to the parent and derives world values on demand by recursing up to the
 * root, so nothing is cached and a moved parent shows in its descendants at once. The world
 * setters do the reverse, converting through the parent's current pose into local values.
 * SetParent relies on both directions to keep an object in place while its link changes.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

#include "engine/core/scene_object.h"

namespace engine {

Transform::Transform(SceneObject& owner) : object(owner) {}

void Transform::SetParent(Transform* newParent, bool keepWorldPosition) {
    if (newParent == parent) return;
    // The walk starts at newParent itself, so parenting to oneself is caught too. It comes before
    // any change: a throw leaves the hierarchy as it was.
    for (const Transform* t = newParent; t; t = t->parent) {
        if (t == this) {
            throw std::invalid_argument("cannot parent '" + object.Name() + "' under '" +
                                        newParent->object.Name() +
                                        "': it would become its own ancestor");
        }
    }
    // Read while the old parent is still linked, as these values depend on it.
    const Vector3 worldPosition = Position();
    const Quaternion worldRotation = Rotation();
    const Vector3 worldScale = WorldScale();

    DetachFromParent();
    parent = newParent;
    if (parent) parent->children.push_back(this);

    if (keepWorldPosition) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vector3 parentScale = parent ? parent->WorldScale() : Vector3(1.0f);
        for (int axis = 0; axis < 3; ++axis) {
            // World scale 6 under a parent of scale 2 gives local 3. An axis on which the parent's
            // scale is 0 keeps its local value, avoiding the division.
            if (parentScale[axis] != 0) localScale[axis] = worldScale[axis] / parentScale[axis];
        }
    }
    object.RefreshShown();
}

void Transform::DetachFromParent() {
    if (!parent) return;
    // Erasing shifts the later siblings down, so their order stays.
    std::erase(parent->children, this);
    parent = nullptr;
}

Vector3 Transform::Position() const {
    return parent ? parent->PointToWorld(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
    localPosition = parent ? parent->PointToLocal(world) : world;
}

Quaternion Transform::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quaternion world) {
    localRotation = parent ? glm::inverse(parent->Rotation()) * world : world;
}

Vector3 Transform::WorldScale() const {
    return parent ? parent->WorldScale() * localScale : localScale;
}

Matrix4x4 Transform::WorldMatrix() const {
    // Applied right to left: scale, then rotation, then translation, so the position is not scaled
    // or turned by the object's own values.
    const Matrix4x4 local = glm::translate(Matrix4x4(1.0f), localPosition) *
                            glm::mat4_cast(localRotation) * glm::scale(Matrix4x4(1.0f), localScale);
    return parent ? parent->WorldMatrix() * local : local;
}

Matrix4x4 Transform::InverseWorldMatrix() const { return glm::inverse(WorldMatrix()); }

Vector3 Transform::PointToWorld(Vector3 local) const {
    return Vector3(WorldMatrix() * Vector4(local, 1.0f));
}

Vector3 Transform::PointToLocal(Vector3 world) const {
    return Vector3(InverseWorldMatrix() * Vector4(world, 1.0f));
}

Vector3 Transform::Forward() const { return Rotation() * Vector3(0.0f, 0.0f, 1.0f); }
Vector3 Transform::Right() const { return Rotation() * Vector3(1.0f, 0.0f, 0.0f); }
Vector3 Transform::Up() const { return Rotation() * Vector3(0.0f, 1.0f, 0.0f); }

}  // namespace engine

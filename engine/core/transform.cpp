#include "engine/core/transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

#include "engine/core/scene_object.h"

namespace engine {

Transform::Transform(SceneObject& owner) : object(owner) {}

void Transform::SetParent(Transform* newParent, bool keepWorldPosition) {
    if (newParent == parent) return;
    for (const Transform* t = newParent; t; t = t->parent) {
        if (t == this) {
            throw std::invalid_argument("cannot parent '" + object.Name() + "' under '" +
                                        newParent->object.Name() +
                                        "': it would become its own ancestor");
        }
    }
    const Vector3 worldPosition = Position();
    const Quaternion worldRotation = Rotation();
    const Vector3 worldScale = LossyScale();

    DetachFromParent();
    parent = newParent;
    if (parent) parent->children.push_back(this);

    if (keepWorldPosition) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vector3 parentScale = parent ? parent->LossyScale() : Vector3(1.0f);
        for (int axis = 0; axis < 3; ++axis) {
            if (parentScale[axis] != 0) localScale[axis] = worldScale[axis] / parentScale[axis];
        }
    }
    object.RefreshActive();
}

void Transform::DetachFromParent() {
    if (!parent) return;
    std::erase(parent->children, this);
    parent = nullptr;
}

Vector3 Transform::Position() const {
    return parent ? parent->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
    localPosition = parent ? parent->InverseTransformPoint(world) : world;
}

Quaternion Transform::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quaternion world) {
    localRotation = parent ? glm::inverse(parent->Rotation()) * world : world;
}

Vector3 Transform::LossyScale() const {
    return parent ? parent->LossyScale() * localScale : localScale;
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
    const Matrix4x4 local = glm::translate(Matrix4x4(1.0f), localPosition) *
                            glm::mat4_cast(localRotation) * glm::scale(Matrix4x4(1.0f), localScale);
    return parent ? parent->LocalToWorldMatrix() * local : local;
}

Matrix4x4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

Vector3 Transform::TransformPoint(Vector3 local) const {
    return Vector3(LocalToWorldMatrix() * Vector4(local, 1.0f));
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    return Vector3(WorldToLocalMatrix() * Vector4(world, 1.0f));
}

Vector3 Transform::Forward() const { return Rotation() * Vector3(0.0f, 0.0f, 1.0f); }
Vector3 Transform::Right() const { return Rotation() * Vector3(1.0f, 0.0f, 0.0f); }
Vector3 Transform::Up() const { return Rotation() * Vector3(0.0f, 1.0f, 0.0f); }

}  // namespace engine

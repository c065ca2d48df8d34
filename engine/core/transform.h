#pragma once
// Where a scene object is: position, rotation and scale relative to its parent, and the
// hierarchy of parents and children. It lives inside its SceneObject.

#include <vector>

#include "engine/core/math.h"

namespace engine {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& object);
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vector3 LocalPosition() const { return localPosition; }  // relative to the parent
    void SetLocalPosition(Vector3 position) { localPosition = position; }
    Quaternion LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quaternion rotation) { localRotation = rotation; }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(Vector3 scale) { localScale = scale; }

    Transform* Parent() const { return parent; }  // nullptr for a root
    // Appends this to parent's children (nullptr makes it a root). keepWorldPosition rewrites the
    // local values so the world position, rotation and scale stay; otherwise the local ones stay.
    // Throws std::invalid_argument if parent is this or one of its descendants.
    void SetParent(Transform* newParent, bool keepWorldPosition = false);
    const std::vector<Transform*>& Children() const { return children; }  // in parenting order
    SceneObject& Object() const { return object; }

    Vector3 Position() const;  // in the world
    void SetPosition(Vector3 world);
    Quaternion Rotation() const;  // in the world
    void SetRotation(Quaternion world);
    Vector3 WorldScale() const;  // the product of the scales up the tree (ignores skew)

    Matrix4x4 WorldMatrix() const;
    Matrix4x4 InverseWorldMatrix() const;
    Vector3 PointToWorld(Vector3 local) const;  // local space to world space
    Vector3 PointToLocal(Vector3 world) const;  // world space to local space
    Vector3 Forward() const;                    // local +z in the world
    Vector3 Right() const;                      // local +x in the world
    Vector3 Up() const;                         // local +y in the world

private:
    friend class Runtime;
    void DetachFromParent();

    SceneObject& object;
    Vector3 localPosition{0.0f};
    Quaternion localRotation{1.0f, 0.0f, 0.0f, 0.0f};  // identity (w first)
    Vector3 localScale{1.0f};
    Transform* parent = nullptr;
    std::vector<Transform*> children;
};

}  // namespace engine

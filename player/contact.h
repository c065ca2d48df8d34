#pragma once
// Contact: a point of a block paired with a point of the player's capsule. Measured from the
// capsule's axis it tells how close the block comes; moved onto the capsule's surface it is the
// push that takes the capsule out of the block.

#include <optional>

#include "engine/core/math.h"

namespace voxisle {

class CharacterCollider;

class Contact {
public:
    engine::Vector3 blockPoint{0.0f};
    engine::Vector3 characterPoint{0.0f};
    // The axis point lies inside the block's box: blockPoint is then the nearest point of the
    // box's surface and `outward` the normal of that face, since the two points alone may
    // coincide and name no direction.
    bool inside = false;
    engine::Vector3 outward{0.0f};

    Contact() = default;
    Contact(engine::Vector3 block, engine::Vector3 capsulePoint)
        : blockPoint(block), characterPoint(capsulePoint) {}
    static Contact Inside(engine::Vector3 surfacePoint, engine::Vector3 axisPoint,
                          engine::Vector3 faceNormal);

    engine::Vector3 delta() const { return blockPoint - characterPoint; }
    // The squared length of delta; negated for an axis point inside the box, so that deeper
    // contacts always compare smaller.
    float sqrDistance() const;
    engine::Vector3 normal() const;  // delta normalised; zero when delta is

    // The nearer of the two; near-ties go to the one measured higher on the axis.
    static Contact ClosestToLine(const Contact& a, const Contact& b) {
        return SecondIsCloser(a, b) ? b : a;
    }
    static bool SecondIsCloser(const Contact& a, const Contact& b);  // ClosestToLine picks b
    // Null unless the block reaches strictly inside the capsule; else the contact with
    // characterPoint moved onto the capsule's surface, so that delta pushes the capsule out
    // and normal points from the block into the capsule.
    static std::optional<Contact> MovePointToCapsuleEdge(const CharacterCollider& collider,
                                                         Contact contact);
};

}  // namespace voxisle

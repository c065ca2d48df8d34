#pragma once
// CharacterCollider: the player's body, a vertical capsule that moves through the block world by
// requested displacements and is pushed back out of the blocks it enters. Its object's position
// is the capsule's bottom (the feet).

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "world/vector3i.h"

namespace voxisle {

class CharacterCollider : public engine::Component {
public:
    float height = 1.8f;  // feet to top; at least 2 * radius
    float radius = 0.3f;
    engine::Vector3 groundPoint{0.0f};   // capsule point of the last move's floor contact
    engine::Vector3 groundNormal{0.0f};  // its normal; zero when the last move found no floor
    engine::Vector3 velocity{0.0f};      // the displacement the last move really made

    // Moves by delta, then pushes out of the current map's blocks and records the floor. A
    // push-out never adds upward motion to what was asked for; a delta that is not finite
    // moves nothing.
    void Move(engine::Vector3 delta);
    // One push-out: keeps the most upward-facing contact of a downward move as the floor.
    void OnCollision(engine::Vector3 point, engine::Vector3 normal, Vector3i blockPos);
    engine::Vector3 GetBottomSphereCenter() const;
    engine::Vector3 GetTopSphereCenter() const;
    bool IsGrounded() const { return groundNormal.y > 0; }

    engine::Vector3 GetPosition() const;  // the feet, in the world
    void SetPosition(engine::Vector3 position);
};

}  // namespace voxisle

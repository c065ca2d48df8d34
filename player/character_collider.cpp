#include "player/character_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "player/map_character_collision.h"
#include "world/map.h"

namespace voxisle {

engine::Vector3 CharacterCollider::GetPosition() const { return GetTransform().Position(); }

void CharacterCollider::SetPosition(engine::Vector3 position) {
    GetTransform().SetPosition(position);
}

engine::Vector3 CharacterCollider::GetBottomSphereCenter() const {
    return GetPosition() + engine::Vector3(0, radius, 0);
}

engine::Vector3 CharacterCollider::GetTopSphereCenter() const {
    return GetPosition() + engine::Vector3(0, height - radius, 0);
}

void CharacterCollider::Move(engine::Vector3 delta) {
    groundPoint = groundNormal = engine::Vector3(0.0f);
    if (!std::isfinite(delta.x) || !std::isfinite(delta.y) || !std::isfinite(delta.z)) {
        velocity = engine::Vector3(0.0f);
        return;
    }
    const engine::Vector3 old = GetPosition();
    SetPosition(old + delta);
    velocity = delta;
    if (const Map* map = Map::instance()) MapCharacterCollision::Collision(*map, *this);
    velocity = GetPosition() - old;
    // A push-out may leave the capsule a rounding error above where it started after a move
    // down; that is no upward speed, and none beyond what an upward move asked for.
    if (velocity.y > 0) velocity.y = std::min(velocity.y, std::max(delta.y, 0.0f));
}

void CharacterCollider::OnCollision(engine::Vector3 point, engine::Vector3 normal, Vector3i) {
    if (velocity.y < 0 && normal.y > 0.001f && normal.y > groundNormal.y) {
        groundPoint = point;
        groundNormal = normal;
    }
}

}  // namespace voxisle

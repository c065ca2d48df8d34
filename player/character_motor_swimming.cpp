/*
 * Step starts from the velocity the last one left, damps and steers it, adds gravity, then lift
 * and the climb when rising is asked for, and moves the collider. It reads the collider's velocity
 * back afterwards, so the next step builds on that and not on the speed wished for. Lift grows
 * with the submerged share of the capsule, so it fades as the player surfaces.
 */
#include "player/character_motor_swimming.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "player/character_collider.h"
#include "world/map.h"

namespace voxisle {

void CharacterMotorSwimming::OnWake() { character = Object().Find<CharacterCollider>(); }

void CharacterMotorSwimming::OnShown() {
    // The collider's velocity is a displacement per step; divided by the step's length, it lets
    // swimming carry on the motion already under way.
    if (character != nullptr) velocity = character->velocity / engine::Time::FixedDelta();
}

void CharacterMotorSwimming::OnFixedStep() { Step(engine::Time::Delta(), engine::Time::Elapsed()); }

void CharacterMotorSwimming::ApplyMoving(engine::Vector3& v) const {
    engine::Vector3 change = inputMoveDirection * moveSpeed - engine::Vector3(v.x, 0, v.z);
    const float length = glm::length(change);
    // Turning from 4 one way to 4 the other is a change of 8, just within the cap, so a full
    // reversal takes one step.
    if (length > maxAcceleration) change *= maxAcceleration / length;
    v += change;
}

void CharacterMotorSwimming::ApplyGravity(engine::Vector3& v, float dt) const {
    v.y -= gravity * dt;
    v.y = std::max(v.y, -maxFallSpeed);
}

void CharacterMotorSwimming::ApplyEmersion(engine::Vector3& v, float dt, float now) const {
    const float level = GetWaterLevel();
    const float speed = glm::length(engine::Vector2(v.x, v.z));
    const float k = std::clamp(0.25f * speed, 0.0f, 0.3f);
    const float wave = (std::cos(3 * now) + 1) * 0.5f;
    // At rest the factor is 0.75: a lift of 15 * level against a gravity of 10, in balance at a
    // level of 2/3.
    v.y += dt * level * 20 * (wave * k + 0.75f);
    v.y = std::min(v.y, 3.0f);
}

float CharacterMotorSwimming::GetWaterLevel() const {
    const Map* map = Map::instance();
    if (character == nullptr || map == nullptr || !(character->height > 0)) return 0;
    const engine::Vector3 p = character->GetPosition();
    const int cx = static_cast<int>(std::floor(p.x));
    const int cy = static_cast<int>(std::floor(p.y + 0.01f));
    const int cz = static_cast<int>(std::floor(p.z));
    const float frac = p.y - static_cast<float>(cy);
    float depth = 0;
    for (int k = 0; k < 3; ++k) {
        if (!map->GetBlock(cx, cy + k, cz).IsFluid()) break;
        // Feet at 4.3 with fluid in cells 4 and 5 give 2 - 0.3 = 1.7 blocks.
        depth = static_cast<float>(k + 1) - frac;
    }
    return std::clamp(depth, 0.0f, 2.0f) / character->height;
}

bool CharacterMotorSwimming::IsInWater() const {
    const Map* map = Map::instance();
    if (character == nullptr || map == nullptr) return false;
    const float level = GetWaterLevel();
    const Vector3i below = Vector3i::Floor(character->GetPosition() - engine::Vector3(0, 0.1f, 0));
    return map->GetBlock(below).IsSolid() ? level > 0.6f : level > 0.4f;
}

bool CharacterMotorSwimming::IsLedgeAhead(engine::Vector3 direction) const {
    const Map* map = Map::instance();
    direction.y = 0;
    const float length = glm::length(direction);
    if (character == nullptr || map == nullptr || !(length > 0.1f)) return false;
    const engine::Vector3 p = character->GetPosition();
    const int feet = static_cast<int>(std::floor(p.y + 0.01f));
    const int x = static_cast<int>(std::floor(p.x)), z = static_cast<int>(std::floor(p.z));
    std::optional<int> surface;  // the top of the water in the swimmer's own column
    // Searches below the feet too, so the surface is still found once a climb has lifted them out
    // of the water.
    for (int y = feet + 2; y >= feet - 2 && !surface; --y) {
        if (map->GetBlock(x, y, z).IsFluid()) surface = y + 1;
    }
    if (!surface) return false;
    const engine::Vector3 probe = p + direction * ((character->radius + 0.15f) / length);
    const Vector3i ahead = Vector3i::Floor(probe);
    const auto free = [&](int y) { return !map->GetBlock(ahead.x, y, ahead.z).IsSolid(); };
    for (int top = feet; top <= *surface + 1; ++top) {
        if (!free(top) || !free(top + 1)) continue;
        // The lowest opening decides. With the surface at 6 and cells 5 and 6 solid ahead, top is
        // 7, and the climb lasts until the feet reach 7.1.
        return !free(top - 1) && static_cast<float>(top) + climbClearance > p.y;
    }
    return false;
}

void CharacterMotorSwimming::Step(float dt, float now) {
    // A zero dt would also break the division that ends the step.
    if (character == nullptr || !(dt > 0)) return;
    engine::Vector3 v = velocity;
    v.y *= 0.98f;
    ApplyMoving(v);
    ApplyGravity(v, dt);
    if (inputEmersion) ApplyEmersion(v, dt, now);
    if (inputEmersion && IsLedgeAhead(inputMoveDirection)) v.y = std::max(v.y, climbSpeed);
    character->Move(v * dt);
    velocity = character->velocity / dt;
}

}  // namespace voxisle

#include "player/player_sounds.h"

#include <algorithm>
#include <cmath>

#include "blocks/block_sounds.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "player/character_collider.h"
#include "player/character_motor.h"
#include "player/character_motor_swimming.h"
#include "world/block.h"
#include "world/map.h"
#include "world/world_position.h"

namespace voxisle {

namespace {
// The kind at a point of the world, or null off the map or in an empty cell.
const Block* KindAt(engine::Vector3 point) {
    const Map* map = Map::instance();
    const Vector3i cell = Vector3i::Floor(point);
    if (map == nullptr || !WorldPosition::Check(cell)) return nullptr;
    const DataBlock block = map->GetBlock(cell);
    return block.IsEmpty() ? nullptr : block.GetBlock();
}
}  // namespace

void PlayerSounds::OnStart() {
    collider = Object().Find<CharacterCollider>();
    walking = Object().Find<CharacterMotor>();
    swimming = Object().Find<CharacterMotorSwimming>();
    if (collider != nullptr) last = collider->GetPosition();
    wet = FeetInWater();
    // The first step of a walk comes after half a stride, soon after setting off.
    walked = STRIDE * 0.5f;
}

bool PlayerSounds::FeetInWater() const {
    const Block* kind = collider != nullptr ? KindAt(collider->GetPosition()) : nullptr;
    return kind != nullptr && kind->IsFluid();
}

void PlayerSounds::OnFrame() {
    if (collider == nullptr || walking == nullptr || swimming == nullptr) return;
    const float dt = engine::Time::Delta();
    const engine::Vector3 now = collider->GetPosition();
    const engine::Vector3 moved = now - last;
    last = now;
    const float distance = std::hypot(moved.x, moved.z);
    const bool inWater = FeetInWater();
    if (distance > MAX_FRAME_MOVE || dt <= 0) {
        wet = inWater;  // put there (a start, a load), not walked in
        return;
    }
    if (inWater && !wet && dry >= DRY_SECONDS) {
        // Louder the faster the body comes down into it.
        const float fall = std::max(0.0f, -moved.y / dt);
        BlockSounds::Splash(std::clamp(0.5f + fall / 10.0f, 0.5f, 1.0f));
    }
    dry = inWater ? 0.0f : dry + dt;
    wet = inWater;

    // The motors' speeds, not this frame's move: a frame between two fixed steps moves nothing.
    const auto fast = [](engine::Vector3 v) { return std::hypot(v.x, v.z) >= MIN_SPEED; };
    if (walking->IsEnabled() && collider->IsGrounded() && fast(walking->velocity)) {
        Walk(distance);
    } else {
        walked = STRIDE * 0.5f;
    }
    if (swimming->IsEnabled() && fast(swimming->velocity)) {
        Swim(distance);
    } else {
        swum = STROKE * 0.5f;
    }
}

void PlayerSounds::Walk(float distance) {
    walked += distance;
    if (walked < STRIDE) return;
    walked -= STRIDE;
    // The floor the capsule stands on: just below its contact with it, else below the feet.
    const Block* ground = KindAt(collider->groundPoint - collider->groundNormal * 0.05f);
    if (ground == nullptr) ground = KindAt(collider->GetPosition() - engine::Vector3(0, 0.05f, 0));
    if (ground != nullptr) BlockSounds::Play(BlockAction::Step, *ground);
}

void PlayerSounds::Swim(float distance) {
    swum += distance;
    if (swum < STROKE) return;
    swum -= STROKE;
    BlockSounds::Swim();
}

}  // namespace voxisle

/*
 * Resolves penetration one contact at a time: search the cells around the capsule, push it out of
 * the closest contact, tell the collider, and search again from the new position. Searching afresh
 * matters because each push can end the other overlaps or cause new ones. Cells beyond the map go
 * through the same comparison as real blocks, so walls and blocks compete for the same push.
 */
#include "player/map_character_collision.h"

#include <cmath>

#include "player/box_collision.h"
#include "player/character_collider.h"
#include "player/shape_collision.h"

namespace voxisle {

bool MapCharacterCollision::IsBoundaryCell(Vector3i pos) {
    // There is no upper limit on y, so cells above the map are still looked up in it.
    return pos.y < 0 || pos.x < 0 || pos.x >= Map::X_SIZE || pos.z < 0 || pos.z >= Map::Z_SIZE;
}

std::optional<Contact> MapCharacterCollision::GetClosestContact(const Map& map,
                                                                const CharacterCollider& character,
                                                                Vector3i& blockPos) {
    const engine::Vector3 p = character.GetPosition();
    const float r = character.radius;
    const Vector3i lo = Vector3i::Floor({p.x - r, p.y, p.z - r});
    const Vector3i hi = Vector3i::Ceil({p.x + r, p.y + character.height, p.z + r});
    const engine::Vector3 bottom = character.GetBottomSphereCenter();
    const float top = character.GetTopSphereCenter().y;
    std::optional<Contact> best;
    for (int x = lo.x; x <= hi.x; ++x) {
        for (int y = lo.y; y <= hi.y; ++y) {
            for (int z = lo.z; z <= hi.z; ++z) {
                const Vector3i pos(x, y, z);
                std::optional<Contact> contact;
                if (IsBoundaryCell(pos)) {
                    contact = BoxCollision::GetContactBlockCharacter(pos, bottom, top);
                } else {
                    contact = BlockCollision::GetContactBlockCharacter(map.GetBlock(pos), pos,
                                                                       bottom, top);
                }
                if (!contact) continue;
                // Contacts are compared while still measured from the axis; moving them to the
                // surface first would spoil the order.
                if (!best || Contact::SecondIsCloser(*best, *contact)) {
                    best = contact;
                    blockPos = pos;
                }
            }
        }
    }
    if (!best) return std::nullopt;
    // The best contact may still lie outside the radius, in which case this returns null and the
    // capsule stays put.
    return Contact::MovePointToCapsuleEdge(character, *best);
}

engine::Vector3 MapCharacterCollision::GetFloorY(const CharacterCollider& character,
                                                 engine::Vector3 point) {
    const engine::Vector3 c = character.GetBottomSphereCenter();
    const float r = character.radius;
    const float dx = c.x - point.x, dz = c.z - point.z;
    // Rounding may take a point at the sphere's rim a hair outside it.
    const float radicand = std::max(0.0f, r * r - dx * dx - dz * dz);
    // With radius 0.3 and a point 0.18 off the axis, the surface is sqrt(0.09 - 0.0324) = 0.24
    // below the sphere's centre.
    return {point.x, c.y - std::sqrt(radicand), point.z};
}

void MapCharacterCollision::Collision(const Map& map, CharacterCollider& character) {
    for (int pass = 0; pass < PASSES; ++pass) {
        Vector3i blockPos;
        std::optional<Contact> contact = GetClosestContact(map, character, blockPos);
        if (!contact) break;  // nothing penetrates, and nothing moved to change that
        // Taken before the point may be replaced below, so the collider judges the floor by the
        // real contact direction and not by the vertical lift.
        const engine::Vector3 normal = contact->normal();
        if (contact->blockPoint.y - character.GetPosition().y <= STEP_HEIGHT) {
            // The new point shares the block point's x and z, so the push is purely vertical. A
            // contact 0.5 above the feet lifts the capsule; one at 0.6 keeps its own direction.
            contact->characterPoint = GetFloorY(character, contact->blockPoint);
        }
        character.SetPosition(character.GetPosition() + contact->delta());
        character.OnCollision(contact->characterPoint, normal, blockPos);
    }
}

}  // namespace voxisle

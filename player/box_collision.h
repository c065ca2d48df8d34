#pragma once
// BoxCollision: contacts between boxes (or whole cells) and the capsule's axis.

#include <optional>

#include "engine/core/math.h"
#include "player/contact.h"
#include "world/box.h"
#include "world/vector3i.h"

namespace voxisle {

class CharacterCollider;

class BoxCollision {
public:
    BoxCollision() = delete;
    // The box's point nearest to `point`. A point inside the box (or on its surface) pairs with
    // the nearest point of the surface, on the face it is least deep behind.
    static Contact GetContactBoxPoint(engine::Vector3 boxMin, engine::Vector3 boxMax,
                                      engine::Vector3 point);
    // Measured from the axis point at the height of the box's top, kept between the bottom
    // sphere's centre `bottom` and the top sphere's centre height `top`.
    static Contact GetContactBoxLine(engine::Vector3 min, engine::Vector3 max,
                                     engine::Vector3 bottom, float top);
    static Contact GetContactBoxCharacter(Box box, engine::Vector3 bottom, float top) {
        return GetContactBoxLine(box.min, box.max, bottom, top);
    }
    static Contact GetContactBlockCharacter(Vector3i blockPos, engine::Vector3 bottom, float top);
    // The unit cell at blockPos against the whole capsule: null unless it reaches strictly
    // inside.
    static std::optional<Contact> GetContactBlockCharacter(Vector3i blockPos,
                                                           const CharacterCollider& collider);
    // The same for any box.
    static std::optional<Contact> GetContactBoxCharacter(Box box,
                                                         const CharacterCollider& collider);
};

}  // namespace voxisle

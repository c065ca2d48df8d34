/*
 * Finds the contact between a box and a character's capsule by reducing the capsule to one point
 * on its axis. A cell becomes a box, GetContactBoxLine picks the axis point, and
 * GetContactBoxPoint solves the rest. The overloads that take a collider then pass this axis
 * contact to Contact::MovePointToCapsuleEdge, which yields the final contact or none.
 */
#include "player/box_collision.h"

#include <algorithm>

#include "player/character_collider.h"

namespace voxisle {

Contact BoxCollision::GetContactBoxPoint(engine::Vector3 boxMin, engine::Vector3 boxMax,
                                         engine::Vector3 point) {
    // Clamping leaves the point unchanged when it is inside the box or on its surface; otherwise
    // it gives the box's nearest point.
    const engine::Vector3 clamped = glm::max(glm::min(point, boxMax), boxMin);
    if (clamped != point) return Contact(clamped, point);
    // Inside: the face the point is least deep behind, the top first on a tie so that a capsule
    // sunk into a floor comes out on top of it.
    struct Face {
        int axis;
        float sign;
    };
    constexpr Face FACES[6] = {{1, 1}, {0, -1}, {0, 1}, {2, -1}, {2, 1}, {1, -1}};
    Face best = FACES[0];
    // The strict comparison in the loop keeps the earlier face on a tie, so the order of FACES is
    // a priority list with the bottom last. In a unit cell, x = 0.25 and y = 0.75 are both 0.25
    // deep, and the top wins.
    float bestDepth = boxMax.y - point.y;
    for (const Face face : FACES) {
        const float depth = face.sign > 0 ? boxMax[face.axis] - point[face.axis]
                                          : point[face.axis] - boxMin[face.axis];
        if (depth < bestDepth) {
            bestDepth = depth;
            best = face;
        }
    }
    engine::Vector3 surface = point, outward(0.0f);
    // Only the chosen axis moves to the face; the other two coordinates stay the point's own.
    surface[best.axis] = best.sign > 0 ? boxMax[best.axis] : boxMin[best.axis];
    outward[best.axis] = best.sign;
    return Contact::Inside(surface, point, outward);
}

Contact BoxCollision::GetContactBoxLine(engine::Vector3 min, engine::Vector3 max,
                                        engine::Vector3 bottom, float top) {
    // With the box's top at 1, an axis from 0.5 to 1.5 is measured at 1, and one from 1.5 to 2.5
    // at its lower end, 1.5.
    const float y = std::max(bottom.y, std::min(max.y, top));
    return GetContactBoxPoint(min, max, engine::Vector3(bottom.x, y, bottom.z));
}

Contact BoxCollision::GetContactBlockCharacter(Vector3i blockPos, engine::Vector3 bottom,
                                               float top) {
    const engine::Vector3 min = blockPos;
    return GetContactBoxLine(min, min + engine::Vector3(1.0f), bottom, top);
}

std::optional<Contact> BoxCollision::GetContactBlockCharacter(Vector3i blockPos,
                                                              const CharacterCollider& collider) {
    return Contact::MovePointToCapsuleEdge(
        collider, GetContactBlockCharacter(blockPos, collider.GetBottomSphereCenter(),
                                           collider.GetTopSphereCenter().y));
}

std::optional<Contact> BoxCollision::GetContactBoxCharacter(Box box,
                                                            const CharacterCollider& collider) {
    return Contact::MovePointToCapsuleEdge(
        collider, GetContactBoxCharacter(box, collider.GetBottomSphereCenter(),
                                         collider.GetTopSphereCenter().y));
}

}  // namespace voxisle

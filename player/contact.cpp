/*
 * Ranks block contacts by a signed squared distance and turns the chosen one into a push. Contacts
 * are first measured from the capsule's axis, which is what the comparison expects; only the
 * winner is then moved onto the capsule's surface.
 */
#include "player/contact.h"

#include <cmath>
#include <limits>

#include "player/character_collider.h"

namespace voxisle {

Contact Contact::Inside(engine::Vector3 surfacePoint, engine::Vector3 axisPoint,
                        engine::Vector3 faceNormal) {
    Contact contact(surfacePoint, axisPoint);
    contact.inside = true;
    contact.outward = faceNormal;
    return contact;
}

float Contact::sqrDistance() const {
    const engine::Vector3 d = delta();
    const float squared = glm::dot(d, d);
    // An axis point 0.2 deep gives -0.04 and so ranks before one 0.1 outside, at 0.01.
    return inside ? -squared : squared;
}

engine::Vector3 Contact::normal() const {
    const engine::Vector3 d = delta();
    const float length = glm::length(d);
    return length > 0 ? d / length : engine::Vector3(0.0f);
}

bool Contact::SecondIsCloser(const Contact& a, const Contact& b) {
    const float da = a.sqrDistance(), db = b.sqrDistance();
    const float difference = std::abs(da - db);
    const float larger = std::max(std::abs(da), std::abs(db));
    // Two zero distances fail the relative test, as larger is 0; the second test catches them as a
    // tie.
    if (difference < 1e-6f * larger || difference < 8 * std::numeric_limits<float>::denorm_min()) {
        return !(a.characterPoint.y > b.characterPoint.y);
    }
    return !(da < db);
}

std::optional<Contact> Contact::MovePointToCapsuleEdge(const CharacterCollider& collider,
                                                       Contact contact) {
    const float radius = collider.radius;
    if (contact.sqrDistance() >= radius * radius) return std::nullopt;
    if (contact.inside) {
        // The surface point opposite the face: pushing it to the face takes the whole capsule
        // out through the face of least penetration.
        contact.characterPoint -= contact.outward * radius;
        // The axis point 0.1 deep with radius 0.3 now has a delta of 0.4 along outward, an
        // ordinary direction that needs no sign.
        contact.inside = false;
    } else {
        contact.characterPoint += contact.normal() * radius;
    }
    return contact;
}

}  // namespace voxisle

#pragma once
// MapCharacterCollision: pushes the capsule out of the map's blocks, the deepest contact first,
// stepping up onto low obstacles. The map has no cells beyond its sides and below its floor;
// there the capsule meets whole solid cells, a wall around the map and a floor under it.

#include <optional>

#include "engine/core/math.h"
#include "player/contact.h"
#include "world/data_block.h"
#include "world/map.h"
#include "world/vector3i.h"

namespace voxisle {

class CharacterCollider;

class MapCharacterCollision {
public:
    MapCharacterCollision() = delete;
    // A touching point at most this far above the feet lifts the capsule instead of stopping it.
    static constexpr float STEP_HEIGHT = 0.55f;
    static constexpr int PASSES = 3;

    static void Collision(const Map& map, CharacterCollider& character);  // up to three push-outs
    // The deepest penetrating contact among the cells the capsule covers, with its cell; null
    // when none penetrates.
    static std::optional<Contact> GetClosestContact(const Map& map,
                                                    const CharacterCollider& character,
                                                    Vector3i& blockPos);
    // The point of the bottom sphere's lower half straight above or below `point`.
    static engine::Vector3 GetFloorY(const CharacterCollider& character, engine::Vector3 point);
    // The cell as collision sees it: outside the map's sides and below y 0 a solid cell.
    static bool IsBoundaryCell(Vector3i pos);
};

}  // namespace voxisle

#pragma once
// Builder: turns the player's clicks into world edits. Every frame it casts the view ray, shows
// the cursor outline around the aimed block, and on the primary button removes that block, on
// the secondary one opens or closes a door or places the selected kind against the face the ray
// entered through. An edit that changed a cell is shown by the BlockFeedback beside it.

#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "world/block.h"
#include "world/block_direction.h"
#include "world/box.h"
#include "world/data_block.h"
#include "world/vector3i.h"

namespace engine {
class SceneObject;
class Transform;
class LineObject;
}  // namespace engine

namespace voxisle {

class BlockFeedback;
class CharacterCollider;
class CharacterMotor;

class Builder : public engine::Component {
public:
    static constexpr float REACH = 10.0f;          // blocks
    static constexpr float CURSOR_GROWTH = 0.02f;  // the outline clears the block's faces

    // The outline; made at start under the player's object when none is given.
    engine::SceneObject* cursor = nullptr;
    CharacterCollider* collider = nullptr;  // from the same object, at start
    CharacterMotor* motor = nullptr;        // the walking motor: enabled means on land
    engine::Transform* camera = nullptr;    // the first camera on the object or below it
    BlockFeedback* feedback = nullptr;      // from the same object, at start: shows the edits
    Block* selectedBlock = nullptr;         // the kind to place; null places nothing

    // The aimed cell, its position and where a block would go (its own cell for a block that
    // neither blocks movement nor is a fluid, so that placing replaces it).
    DataBlock GetCursor(Vector3i& pos, Vector3i& prevPos) const;
    static Box GetBlockBounds(DataBlock block, Vector3i pos);  // what the cursor outlines
    // The facing of a new block along dir (the player's backward): the z axis on a tie, zero
    // counting as positive.
    static BlockDirection GetBlockDirection(engine::Vector3 dir);

    // Every block but the world's floor, the bedrock at y 0, can be removed; a bedrock placed
    // higher up comes out like any other block.
    static bool IsRemovable(DataBlock block, Vector3i pos);
    // The edits, each refused silently where it would break a rule and sounding (BlockSounds)
    // when it is made; exposed for tests and for the touch buttons.
    void Remove(Vector3i pos);
    bool Place(Vector3i prevPos);   // the selected kind at prevPos
    bool ToggleDoor(Vector3i pos);  // refused when the door would swing into us
    bool Overlaps(Box box) const;   // the box reaches into the capsule
    bool IsCursorShown() const;
    int Edits() const { return edits; }  // removes and places that changed a cell, so far

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void ShowCursor(std::optional<Box> box);
    void LogLight(const char* prefix, Vector3i pos) const;  // prefix, "(x y z) ", the light
    engine::LineObject* outline = nullptr;
    int edits = 0;
};

}  // namespace voxisle

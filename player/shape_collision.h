#pragma once
// Capsule contacts of each block shape: stairs (two steps), doors (the slab where it stands),
// fences (post and bars), model blocks (their bounds) and whole cells, chosen by kind.

#include <optional>

#include "engine/core/math.h"
#include "player/contact.h"
#include "world/box.h"
#include "world/data_block.h"
#include "world/vector3i.h"

namespace voxisle {

class StairCollision {
public:
    StairCollision() = delete;
    // In the stair's own frame, before turning: the lower step over the whole cell and the
    // upper step on the half with z < 0.5. Ray picking tests the same boxes.
    static constexpr Box box1 = Box::CenterSize({0.5f, 0.25f, 0.5f}, {1.0f, 0.5f, 1.0f});
    static constexpr Box box2 = Box::CenterSize({0.5f, 0.75f, 0.25f}, {1.0f, 0.5f, 0.5f});
    static Contact GetContactStairCharacter(DataBlock block, engine::Vector3 pos,
                                            engine::Vector3 bottom, float top);
};

class MeshCollision {
public:
    MeshCollision() = delete;
    static Contact GetContactMeshCharacter(DataBlock block, engine::Vector3 pos,
                                           engine::Vector3 bottom, float top);
};

class DoorCollision {
public:
    DoorCollision() = delete;
    // The slab of the door as it stands, from either of its two cells.
    static Contact GetContactDoorCharacter(DataBlock block, Vector3i pos, engine::Vector3 bottom,
                                           float top);
    static Box GetDoorBox(DataBlock block, Vector3i pos);  // the slab in the world
};

class FenceCollision {
public:
    FenceCollision() = delete;
    static Contact GetContactFenceCharacter(DataBlock block, Vector3i pos, engine::Vector3 bottom,
                                            float top);
};

class BlockCollision {
public:
    BlockCollision() = delete;
    // Null for a cell that does not block movement; otherwise the contact of its shape.
    static std::optional<Contact> GetContactBlockCharacter(DataBlock block, Vector3i pos,
                                                           engine::Vector3 bottom, float top);
};

}  // namespace voxisle

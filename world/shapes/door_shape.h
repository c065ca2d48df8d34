#pragma once
// DoorShape: how a door looks: one thin slab two cells tall, drawn from its main (lower) part and
// turned by the part's direction and door bits.

#include <optional>

#include "world/block_direction.h"
#include "world/box.h"
#include "world/data_block.h"
#include "world/face.h"

namespace voxisle {

struct DoorShape {
    static constexpr int MAIN_PART_MASK = 4;    // this cell is the door's main (lower) part
    static constexpr int DOOR_STATE_MASK = 8;   // the door is open
    static constexpr int RIGHT_HAND_MASK = 16;  // a right-hand door
    static constexpr float depth = 0.09375f;    // thickness of the slab
    // The closed slab relative to the main part's cell: both cells high, against its front (+z).
    static const Box box;

    std::optional<Face> face;  // the door picture, stretched over both cells

    // The way the slab faces: the placement direction when closed; open, a quarter turn one way
    // for a left-hand door and the other way for a right-hand one, so both swing to the hinge.
    static constexpr BlockDirection GetFinalBlockDirection(DataBlock block);
};

inline constexpr Box DoorShape::box =
    Box::Center(0.5f, 1.0f, 1.0f - depth / 2).SetSize(1.0f, 2.0f, depth);

constexpr BlockDirection DoorShape::GetFinalBlockDirection(DataBlock block) {
    const BlockDirection dir = block.GetDirection();
    if (!block.GetBit(DOOR_STATE_MASK)) return dir;
    return BlockDirectionUtils::RotateBlockDirection(dir, block.GetBit(RIGHT_HAND_MASK) ? 3 : 1);
}

}  // namespace voxisle

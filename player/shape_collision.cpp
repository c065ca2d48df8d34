/*
 * Turns a cell into at most one capsule contact by rebuilding its shape as boxes in world space
 * and handing each box to BoxCollision. BlockCollision is the way in: it picks the shape from the
 * class of the cell's kind, and shapes made of several boxes fold their contacts pairwise through
 * Contact::ClosestToLine. Nothing is kept between calls; the fence also reads the current map,
 * because its bars depend on what stands around it.
 */
#include "player/shape_collision.h"

#include "blocks/door_block.h"
#include "blocks/fence_block.h"
#include "blocks/mesh_block.h"
#include "blocks/stair_block.h"
#include "player/box_collision.h"
#include "world/map.h"
#include "world/world_position.h"

namespace voxisle {

// Both steps are tested because the capsule may touch either. Before turning, the lower box spans
// y 0 to 0.5 and the upper y 0.5 to 1 with z 0 to 0.5.
Contact StairCollision::GetContactStairCharacter(DataBlock block, engine::Vector3 pos,
                                                 engine::Vector3 bottom, float top) {
    const BlockDirection dir = block.GetDirection();
    const Contact lower =
        BoxCollision::GetContactBoxCharacter(Box::TransformBox(box1, pos, dir), bottom, top);
    const Contact upper =
        BoxCollision::GetContactBoxCharacter(Box::TransformBox(box2, pos, dir), bottom, top);
    return Contact::ClosestToLine(lower, upper);
}

Contact MeshCollision::GetContactMeshCharacter(DataBlock block, engine::Vector3 pos,
                                               engine::Vector3 bottom, float top) {
    // The cast is unchecked, so the caller must already know that the kind is a MeshBlock;
    // BlockCollision finds that out with its dynamic_cast.
    const auto* kind = static_cast<const MeshBlock*>(block.GetBlock());
    const Box box = Box::TransformBox(kind->bounds, pos, block.GetDirection());
    return BoxCollision::GetContactBoxCharacter(box, bottom, top);
}

Box DoorCollision::GetDoorBox(DataBlock block, Vector3i pos) {
    // Has to run first: it moves block and pos to the door's main part, so both cells yield the
    // same slab.
    DoorBlock::GetMainPart(block, pos);
    return Box::TransformBox(DoorBlock::box, pos, DoorBlock::GetFinalBlockDirection(block));
}

Contact DoorCollision::GetContactDoorCharacter(DataBlock block, Vector3i pos,
                                               engine::Vector3 bottom, float top) {
    return BoxCollision::GetContactBoxCharacter(GetDoorBox(block, pos), bottom, top);
}

Contact FenceCollision::GetContactFenceCharacter(DataBlock, Vector3i pos, engine::Vector3 bottom,
                                                 float top) {
    const Map* map = Map::instance();
    const ChunkBlockIndex index = WorldPosition::ToChunkAndBlockIndex(pos);
    const Chunk* chunk = map != nullptr && index.Check() ? map->GetChunk(index.chunk) : nullptr;
    // With no map, a position off it or no chunk there, the neighbours can't be looked up, and the
    // fence collides as a whole cell.
    if (chunk == nullptr) return BoxCollision::GetContactBlockCharacter(pos, bottom, top);
    Box post, x1, x2, z1, z2;
    bool hasX = false, hasZ = false;
    FenceBlock::ComputeBoxes(*chunk, index.block, post, x1, x2, z1, z2, hasX, hasZ);
    auto contact = [&](Box box) {
        return BoxCollision::GetContactBoxCharacter(Box::TransformBox(box, pos), bottom, top);
    };
    // The post always counts. Bars are filled in per axis, so x1 and x2 are read only under hasX,
    // and z1 and z2 only under hasZ.
    Contact result = contact(post);
    if (hasX)
        result = Contact::ClosestToLine(Contact::ClosestToLine(contact(x1), contact(x2)), result);
    if (hasZ)
        result = Contact::ClosestToLine(Contact::ClosestToLine(contact(z1), contact(z2)), result);
    return result;
}

std::optional<Contact> BlockCollision::GetContactBlockCharacter(DataBlock block, Vector3i pos,
                                                                engine::Vector3 bottom, float top) {
    if (!block.IsSolid()) return std::nullopt;
    const Block* kind = block.GetBlock();
    if (dynamic_cast<const StairBlock*>(kind) != nullptr) {
        return StairCollision::GetContactStairCharacter(block, pos, bottom, top);
    }
    if (dynamic_cast<const MeshBlock*>(kind) != nullptr) {
        return MeshCollision::GetContactMeshCharacter(block, pos, bottom, top);
    }
    if (dynamic_cast<const DoorBlock*>(kind) != nullptr) {
        return DoorCollision::GetContactDoorCharacter(block, pos, bottom, top);
    }
    if (dynamic_cast<const FenceBlock*>(kind) != nullptr) {
        return FenceCollision::GetContactFenceCharacter(block, pos, bottom, top);
    }
    // Kinds that match none of the classes above collide as a full cell.
    return BoxCollision::GetContactBlockCharacter(pos, bottom, top);
}

}  // namespace voxisle

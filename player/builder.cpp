/*
 * One ray from the camera gives the frame its aimed cell and the cell a new block would go into,
 * and the outline, the light readout and the edits all work from that pair. The outline and the
 * readout come before the input gate, the edits behind it. Removing and placing compare the cell
 * before and after BlockEdit, and just a real change raises the count and reaches the feedback.
 * OnStart has to run first to find the collider, motor, feedback and camera; each is checked for
 * null before use.
 */
#include "player/builder.h"

#include <cmath>
#include <string>

#include "blocks/block_sounds.h"
#include "blocks/cube_family_block.h"
#include "blocks/door_block.h"
#include "blocks/mesh_block.h"
#include "edit/block_edit.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/line_object.h"
#include "lighting/direct_sun_lightmap.h"
#include "lighting/glow_lightmap.h"
#include "lighting/sun_lightmap.h"
#include "player/block_feedback.h"
#include "player/box_collision.h"
#include "player/character_collider.h"
#include "player/character_motor.h"
#include "player/map_ray_intersection.h"
#include "player/shape_collision.h"
#include "player/world_input_gate.h"
#include "world/map.h"
#include "world/world_position.h"

namespace voxisle {

namespace {
bool IsDoor(const Block* kind) { return dynamic_cast<const DoorBlock*>(kind) != nullptr; }
}  // namespace

void Builder::OnStart() {
    collider = Object().Find<CharacterCollider>();
    motor = Object().Find<CharacterMotor>();
    feedback = Object().Find<BlockFeedback>();
    // A camera set beforehand stays when the tree holds none, unlike the three fields above, which
    // are overwritten either way.
    if (auto* eye = Object().FindInTree<engine::Camera>()) camera = &eye->GetTransform();
    if (cursor == nullptr) {
        // A child of the player, so that it goes with the player's object; it is kept level
        // and placed in world coordinates each frame.
        cursor = engine::SceneObject::Create("Cursor");
        cursor->GetTransform().SetParent(&GetTransform());
    }
    outline = cursor->Find<engine::LineObject>();
    if (outline == nullptr) outline = cursor->Attach<engine::LineObject>();
    outline->SetWireBox(engine::Vector3(-0.5f), engine::Vector3(0.5f));  // a unit box, scaled
    cursor->Show(false);
}

DataBlock Builder::GetCursor(Vector3i& pos, Vector3i& prevPos) const {
    pos = prevPos = Vector3i::zero;
    const Map* map = Map::instance();
    if (map == nullptr || camera == nullptr) return {};
    const engine::Ray ray{camera->Position(), camera->Forward()};
    // CharacterInputController disables the walking motor while the player swims, so a swimmer's
    // ray is told to leave fluid out; with no motor at all it picks fluid.
    const bool pickFluid = motor == nullptr || motor->IsEnabled();
    const DataBlock block = MapRayIntersection::Raycast(*map, ray, REACH, pos, prevPos, pickFluid);
    if (!block.IsSolid() && !block.IsFluid()) prevPos = pos;
    return block;
}

// The position is the cell's lowest corner, so a plain block at (3, 4, 5) spans (3, 4, 5) to (4,
// 5, 6). A null kind fails both casts and gets that unit cell too.
Box Builder::GetBlockBounds(DataBlock block, Vector3i pos) {
    const Block* kind = block.GetBlock();
    if (const auto* mesh = dynamic_cast<const MeshBlock*>(kind)) {
        return Box::TransformBox(mesh->bounds, pos, block.GetDirection());
    }
    if (IsDoor(kind)) return DoorCollision::GetDoorBox(block, pos);
    const engine::Vector3 min = pos;
    return Box::MinMax(min, min + engine::Vector3(1.0f));
}

// Height plays no part: (0.6, 0, -0.8) gives Backward, (-0.8, 0, 0.6) gives Left, and a zero
// vector ends up as Forward.
BlockDirection Builder::GetBlockDirection(engine::Vector3 dir) {
    if (std::abs(dir.z) >= std::abs(dir.x)) {
        return dir.z < 0 ? BlockDirection::Backward : BlockDirection::Forward;
    }
    return dir.x < 0 ? BlockDirection::Left : BlockDirection::Right;
}

bool Builder::IsCursorShown() const { return cursor != nullptr && cursor->IsShown(); }

void Builder::ShowCursor(std::optional<Box> box) {
    if (cursor == nullptr) return;
    cursor->Show(box.has_value());
    if (!box) return;
    engine::Transform& transform = cursor->GetTransform();
    transform.SetPosition(box->center());
    transform.SetRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    // The growth is shared by two sides: a unit cell scales to 1.02 and its outline stands 0.01
    // off each face, as long as no parent is scaled.
    transform.SetLocalScale(box->size() + engine::Vector3(CURSOR_GROWTH));
}

void Builder::LogLight(const char* prefix, Vector3i pos) const {
    // The light maps have nothing off the map (above the top, say); say so instead of reading.
    const auto* direct = DirectSunLightmap::instance();
    const auto* sun = SunLightmap::instance();
    const auto* glow = GlowLightmap::instance();
    std::string line = std::string(prefix) + "(" + std::to_string(pos.x) + " " +
                       std::to_string(pos.y) + " " + std::to_string(pos.z) + ") ";
    // A missing light map prints the same text as a position off the map.
    if (!WorldPosition::Check(pos) || direct == nullptr || sun == nullptr || glow == nullptr) {
        line += "Sun: - -  Glow: - (off the map)";
    } else {
        line += "Sun: " + std::to_string(direct->GetLight(pos)) + " " +
                std::to_string(sun->GetIndirectLight(pos)) +
                "  Glow: " + std::to_string(glow->GetLight(pos));
    }
    engine::Log::Info(line);
}

// A box that merely touches the capsule is no contact, so a block can go right against the player.
// With no collider nothing overlaps.
bool Builder::Overlaps(Box box) const {
    return collider != nullptr && BoxCollision::GetContactBoxCharacter(box, *collider).has_value();
}

bool Builder::IsRemovable(DataBlock block, Vector3i pos) {
    return !block.IsEmpty() &&
           (pos.y > 0 || dynamic_cast<const BedrockBlock*>(block.GetBlock()) == nullptr);
}

// Whether the cell may be cleared is for the caller to check with IsRemovable, as OnFrame does.
void Builder::Remove(Vector3i pos) {
    const Map* map = Map::instance();
    if (map == nullptr) return;
    const DataBlock before = map->GetBlock(pos);
    BlockEdit::SetBlockAndRebuild(pos, DataBlock());
    if (map->GetBlock(pos) == before) return;
    ++edits;
    // The sound needs the cell to have ended up empty, while the count and the feedback go by any
    // change.
    if (!before.IsEmpty() && map->GetBlock(pos).IsEmpty()) {
        BlockSounds::Play(BlockAction::Dig, *before.GetBlock());
    }
    // The pieces fly back towards the eye, out of the face it looked at.
    const engine::Vector3 towards = camera != nullptr ? -camera->Forward() : engine::Vector3(0.0f);
    if (feedback != nullptr) feedback->Removed(pos, before, towards);
}

// Expects a door at pos. The swing is tried on a copy with the state bit flipped, so the box
// tested is the one the door would take up, and the door itself is toggled after that test passes.
bool Builder::ToggleDoor(Vector3i pos) {
    const Map* map = Map::instance();
    if (map == nullptr) return false;
    DataBlock main = map->GetBlock(pos);
    Vector3i mainPos = pos;
    DoorBlock::GetMainPart(main, mainPos);
    DataBlock swung = main;
    swung.ToggleBit(DoorBlock::DOOR_STATE_MASK);
    if (Overlaps(DoorCollision::GetDoorBox(swung, mainPos))) return false;
    DoorBlock::Toggle(pos);
    BlockSounds::Door(swung.GetBit(DoorBlock::DOOR_STATE_MASK));
    return true;
}

bool Builder::Place(Vector3i prevPos) {
    const Map* map = Map::instance();
    if (selectedBlock == nullptr || map == nullptr) return false;
    // Kinds that are not solid skip the overlap test and can go into the player's own cell.
    if (selectedBlock->IsSolid()) {
        const engine::Vector3 min = prevPos;
        if (Overlaps(Box::MinMax(min, min + engine::Vector3(1.0f)))) return false;
        // A door fills the cell above as well.
        if (IsDoor(selectedBlock) &&
            Overlaps(Box::MinMax(min + engine::Vector3(0, 1, 0), min + engine::Vector3(1, 2, 1)))) {
            return false;
        }
    }
    if (map->GetBlock(prevPos).IsSolid()) return false;
    const BlockDirection direction = GetBlockDirection(-GetTransform().Forward());
    const DataBlock before = map->GetBlock(prevPos);
    BlockEdit::SetBlockAndRebuild(prevPos, selectedBlock->Create(direction));
    const DataBlock after = map->GetBlock(prevPos);
    // This also catches a non-solid block replaced by an identical one.
    if (after == before) return false;
    ++edits;
    BlockSounds::Play(BlockAction::Place, *selectedBlock);
    if (feedback != nullptr) feedback->Placed(prevPos, after);
    return true;
}

void Builder::OnFrame() {
    Vector3i pos, prevPos;
    DataBlock target = GetCursor(pos, prevPos);
    const bool targeted = !target.IsEmpty();
    ShowCursor(targeted ? std::optional<Box>(GetBlockBounds(target, pos)) : std::nullopt);

    if (targeted && engine::Input::KeyWentDown(engine::KeyCode::LeftControl)) {
        LogLight("", prevPos);
    }
    if (targeted && engine::Input::KeyWentDown(engine::KeyCode::RightControl)) {
        LogLight((Map::instance()->GetBlock(pos).ToString() + " ").c_str(), pos);
    }
    // Clicks on a screen, on a GUI control or while paused are not for the world.
    if (!WorldInputGate::IsOpen()) return;

    if (engine::Input::MouseWentDown(1) && IsDoor(target.GetBlock())) {
        ToggleDoor(pos);
        // Emptying the target ends the frame's clicks, so the press that worked the door, or was
        // refused, does not place a block as well.
        target = DataBlock();
    }
    if (target.IsEmpty()) return;
    if (engine::Input::MouseWentDown(0) && IsRemovable(target, pos)) Remove(pos);
    if (engine::Input::MouseWentDown(1) && selectedBlock != nullptr) Place(prevPos);
}

}  // namespace voxisle

#pragma once
// A world for the player's tests: the shipped block kinds installed on a fresh map, helpers to
// write cells with or without the edit, and a player object with the capsule of the game.

#include <string_view>

#include "edit/block_edit.h"
#include "engine/core/scene_object.h"
#include "player/character_collider.h"
#include "support/shipped_kinds.h"
#include "support/test_world.h"
#include "world/map_manager.h"

namespace voxisle::test {

struct PlayerWorld : TestWorld {
    PlayerWorld() { InstallShippedKinds(); }

    static Block* Kind(std::string_view name) { return MapManager::FindBlock(name); }
    void Set(Vector3i pos, std::string_view name, BlockDirection dir = BlockDirection::Forward) {
        map->SetBlock(pos, Kind(name)->Create(dir));
    }
    void Edit(Vector3i pos, std::string_view name, BlockDirection dir = BlockDirection::Forward) {
        BlockEdit::SetBlockAndRebuild(pos, Kind(name)->Create(dir));
    }
    // A floor of rock with its top face at y = top, over x and z from lo to hi.
    void Floor(int top, int lo, int hi) {
        for (int x = lo; x <= hi; ++x) {
            for (int z = lo; z <= hi; ++z) Set({x, top - 1, z}, "Rock");
        }
    }
    // A root object with the game's capsule (1.8 by 0.3), its feet at `feet`.
    CharacterCollider* Capsule(engine::Vector3 feet) {
        engine::SceneObject* object = engine::SceneObject::Create("Player");
        auto* collider = object->Attach<CharacterCollider>();
        collider->height = 1.8f;
        collider->radius = 0.3f;
        collider->SetPosition(feet);
        return collider;
    }
};

}  // namespace voxisle::test

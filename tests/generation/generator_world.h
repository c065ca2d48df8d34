#pragma once
// A test world for the generators: the map with the shipped block kinds installed, and the island
// generator's object built from the shipped editor data (its start not yet run).

#include "engine/core/scene_object.h"
#include "generation/generator_objects.h"
#include "generation/island_generator.h"
#include "generation/terrain_generator.h"
#include "support/shipped_kinds.h"
#include "support/test_world.h"
#include "world/blocks.h"
#include "world/map_manager.h"

namespace voxisle::test {

struct GeneratorWorld {
    TestWorld world;
    IslandGenerator* island = nullptr;
    TerrainGenerator* terrain = nullptr;

    GeneratorWorld() {
        InstallShippedKinds();
        engine::SceneObject* obj = GeneratorObjects::CreateIsland();
        island = obj->Find<IslandGenerator>();
        terrain = obj->Find<TerrainGenerator>();
        island->Prepare();
    }

    Map& map() { return *world.map; }
    static const Block* Kind(const char* name) { return MapManager::FindBlock(name); }
    // An area of side `size` in the map's corner, its rim included.
    void SetArea(int size) {
        island->sizeX = island->sizeZ = size;
        terrain->SetArea(size, size);
    }
};

}  // namespace voxisle::test

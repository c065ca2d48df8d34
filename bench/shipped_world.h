#pragma once
// A benchmark world: a runtime and an empty map with the shipped block sets installed as the
// catalogue.

#include <memory>
#include <string>
#include <vector>

#include "catalogue/asset_library.h"
#include "edit/map_setup.h"
#include "engine/core/runtime.h"
#include "world/map.h"
#include "world/map_manager.h"

namespace bench {

struct ShippedWorld {
    engine::Runtime runtime;
    voxisle::Map* map = voxisle::MapSetup::Create();
    std::unique_ptr<voxisle::AssetLibrary> library =
        voxisle::AssetLibrary::Load(voxisle::AssetFolders::Built());

    ShippedWorld() {
        std::vector<voxisle::BlockSet*> sets;
        for (const std::string& name : library->BlockSetNames()) {
            sets.push_back(library->FindBlockSet(name));
        }
        voxisle::MapManager::instance()->SetBlockSet(sets);
    }

    static const voxisle::Block* Kind(const char* name) {
        return voxisle::MapManager::FindBlock(name);
    }
};

}  // namespace bench

#pragma once
// A world for the save tests: a runtime, a map object with every shipped block set installed,
// and a few cells or a generated island.

#include <memory>
#include <vector>

#include "edit/map_setup.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "persistence/map_snapshot.h"
#include "support/shipped_kinds.h"
#include "world/map.h"
#include "world/map_manager.h"

namespace voxisle::test {

struct SaveWorld {
    engine::Runtime runtime;
    Map* map = MapSetup::Create();

    SaveWorld() { map->Object().Find<MapManager>()->SetBlockSet(ShippedBlockSets()); }

    // A few cells in three chunks, a door's data bits among them.
    void FillFewCells() {
        const DataBlock rock(MapManager::FindBlock("Rock"));
        map->SetBlock(3, 4, 5, rock);
        map->SetBlock(100, 40, 900, DataBlock(MapManager::FindBlock("Water")));
        map->SetBlock(1023, 255, 1023, DataBlock(MapManager::FindBlock("Door"), std::uint8_t{6}));
    }
};

// Every chunk's cells, for comparing two maps.
inline MapSnapshot Cells(const Map& map) { return MapSnapshot::Take(map); }

inline bool SameCells(const MapSnapshot& a, const MapSnapshot& b) {
    if (a.chunks.size() != b.chunks.size()) return false;
    for (std::size_t i = 0; i < a.chunks.size(); ++i) {
        if (a.chunks[i].position != b.chunks[i].position || a.chunks[i].ids != b.chunks[i].ids ||
            a.chunks[i].data != b.chunks[i].data) {
            return false;
        }
    }
    return true;
}

}  // namespace voxisle::test

#pragma once
// A test world with one kind more, installed in a block set of its own after the test world's
// stone, glass, water and lamp: the meshing suites' world for a kind of one shape.

#include <functional>

#include "support/test_faces.h"
#include "support/test_world.h"
#include "world/block_set.h"
#include "world/data_block.h"
#include "world/map_manager.h"

namespace voxisle::test {

template <class Kind>
struct KindWorld {
    TestWorld world;
    TestMaterials materials;
    Kind kind;
    BlockSet set{"Kinds", {&kind}};

    // The kind named `name`, its faces in GetFaceFields order on atlas cells firstCell,
    // firstCell + 1, ... with the material; `prepare` sets its own fields before it is installed.
    KindWorld(const char* name, int firstCell, engine::Material TestMaterials::*material,
              const std::function<void(Kind&)>& prepare = {}) {
        kind.name = name;
        int cell = firstCell;
        for (const FaceField& field : kind.GetFaceFields()) {
            *field.face = MakeFace(&(materials.*material), cell++);
        }
        if (prepare) prepare(kind);
        MapManager::instance()->SetBlockSet({&world.blockSet, &set});
    }

    void Put(Vector3i pos, DataBlock cell) { world.map->SetBlock(pos, cell); }
    void Put(Vector3i pos, const Block& other) { Put(pos, DataBlock(&other)); }
};

}  // namespace voxisle::test

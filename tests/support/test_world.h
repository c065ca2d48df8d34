#pragma once
// A small world for tests: a runtime, the map object with its catalogue, and a few block kinds
// (an opaque cube, a see-through glass, a fluid) installed as one block set.

#include <memory>
#include <vector>

#include "blocks/fluid_block.h"
#include "engine/core/runtime.h"
#include "meshing/chunk_mesh_builder.h"
#include "meshing/chunk_renderer.h"
#include "world/block.h"
#include "world/block_set.h"
#include "world/map.h"
#include "world/map_manager.h"

namespace voxisle::test {

// A kind that draws nothing; tests only ask it about its cells.
template <class Base>
class TestKind : public Base {
public:
    TestKind(const char* kindName, bool seeThrough, int glowLevel = 0) : alpha(seeThrough) {
        this->name = kindName;
        this->glow = glowLevel;
    }
    void Build(ChunkMeshBuilder&, DataBlock, BlockPosition, int) const override {}
    ChunkMeshBuilder Build() const override { return {}; }
    bool IsAlpha() const override { return alpha; }

private:
    bool alpha;
};

// Creates the chunk holding `cell` and the 26 around it that lie on the map (writing an empty
// cell in each) and returns their renderers.
std::vector<ChunkRenderer*> CreateChunksAround(Map& map, Vector3i cell);

struct TestWorld {
    engine::Runtime runtime;
    TestKind<Block> stone{"Stone", false};
    TestKind<Block> glass{"Glass", true};
    TestKind<FluidBlock> water{"Water", true};
    TestKind<Block> lamp{"Lamp", false, 15};
    BlockSet blockSet{"Test", {&stone, &glass, &water, &lamp}};
    Map* map;

    TestWorld();
    ~TestWorld();
};

}  // namespace voxisle::test

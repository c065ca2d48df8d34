/*
 * Resolves the dirt kind once in Init, so that a change above a grass cell can swap the kind
 * without a lookup by name; GroundBuilder does the drawing.
 */
#include "blocks/ground_block.h"

#include "meshing/ground_builder.h"
#include "world/map.h"
#include "world/map_manager.h"

namespace voxisle {

void GroundBlock::Init() {
    RequireFaces();
    // Without a map manager the pointer stays null, and OnNeighborBlockChanged then returns at its
    // first test.
    if (dirt == nullptr && IsName("Grass") && MapManager::instance() != nullptr) {
        dirt = MapManager::FindBlock<GroundBlock>("Dirt");
    }
}

void GroundBlock::OnNeighborBlockChanged(Vector3i pos, Vector3i neighborPos) {
    if (dirt == nullptr || neighborPos != pos + Vector3i::up || !IsName("Grass")) return;
    Map& map = *Map::instance();
    if (map.GetBlock(neighborPos).IsAlpha()) return;
    map.SetBlock(pos, DataBlock(dirt, BlockDirection::Forward));
}

void GroundBlock::Build(ChunkMeshBuilder& builder, DataBlock, BlockPosition pos, int index) const {
    GroundBuilder::Build(builder, *this, pos, index);
}

ChunkMeshBuilder GroundBlock::Build() const { return GroundBuilder::Build(*this); }

std::vector<FaceField> GroundBlock::GetFaceFields() {
    return {{"side", &side}, {"top", &top}, {"bottom", &bottom}, {"wings", &wings}};
}

}  // namespace voxisle

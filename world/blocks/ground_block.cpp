/*
 * Hands ground cells to GroundBuilder for meshing, with all four faces required at Init.
 */
#include "world/blocks/ground_block.h"

#include "meshing/ground_builder.h"

namespace voxisle {

void GroundBlock::Init() { RequireFaces(); }

void GroundBlock::Build(ChunkMeshBuilder& builder, DataBlock, BlockPosition pos, int index) const {
    GroundBuilder::Build(builder, *this, pos, index);
}

ChunkMeshBuilder GroundBlock::Build() const { return GroundBuilder::Build(*this); }

// The entries point at this object's own members, so they must not outlive the kind.
std::vector<FaceField> GroundBlock::GetFaceFields() {
    return {{"side", &side}, {"top", &top}, {"bottom", &bottom}, {"wings", &wings}};
}

}  // namespace voxisle

/*
 * Forwards both mesh builds to CactusBuilder with this kind as the shape; the cell's DataBlock is
 * ignored.
 */
#include "blocks/cactus_block.h"

#include "meshing/cactus_builder.h"

namespace voxisle {

void CactusBlock::Build(ChunkMeshBuilder& builder, DataBlock, BlockPosition pos, int index) const {
    CactusBuilder::Build(builder, *this, pos, index);
}

ChunkMeshBuilder CactusBlock::Build() const { return CactusBuilder::Build(*this); }

}  // namespace voxisle

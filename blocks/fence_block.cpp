/*
 * Passes both forms of drawing to FenceBuilder; the cell's own data plays no part in the call.
 */
#include "blocks/fence_block.h"

#include "meshing/fence_builder.h"

namespace voxisle {

void FenceBlock::Build(ChunkMeshBuilder& builder, DataBlock, BlockPosition pos, int index) const {
    FenceBuilder::Build(builder, *this, pos, index);
}

ChunkMeshBuilder FenceBlock::Build() const { return FenceBuilder::Build(*this); }

}  // namespace voxisle

/*
 * Passes both forms of drawing to FluidBuilder, with the kind and position but not the cell's
 * data.
 */
#include "blocks/fluid_block.h"

#include "meshing/fluid_builder.h"

namespace voxisle {

void FluidBlock::Build(ChunkMeshBuilder& builder, DataBlock, BlockPosition pos, int index) const {
    FluidBuilder::Build(builder, *this, pos, index);
}

ChunkMeshBuilder FluidBlock::Build() const { return FluidBuilder::Build(*this); }

}  // namespace voxisle

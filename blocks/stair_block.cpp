/*
 * Keeps the direction in the cell's data at placement and passes that data to StairBuilder, which
 * draws the step from it.
 */
#include "blocks/stair_block.h"

#include "meshing/stair_builder.h"

namespace voxisle {

DataBlock StairBlock::Create(BlockDirection dir) { return DataBlock(this, dir); }

void StairBlock::Build(ChunkMeshBuilder& builder, DataBlock block, BlockPosition pos,
                       int index) const {
    StairBuilder::Build(builder, *this, block, pos, index);
}

ChunkMeshBuilder StairBlock::Build() const { return StairBuilder::Build(*this); }

}  // namespace voxisle

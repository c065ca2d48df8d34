/*
 * Adds no geometry to chunks and answers solidity from the template.
 */
#include "world/blocks/prop_block.h"

#include "engine/core/scene_object.h"
#include "meshing/chunk_mesh_builder.h"

namespace voxisle {

DataBlock PropBlock::Create(BlockDirection dir) { return DataBlock(this, dir); }

void PropBlock::Build(ChunkMeshBuilder&, DataBlock, BlockPosition, int) const {}

ChunkMeshBuilder PropBlock::Build() const { return {}; }

bool PropBlock::IsSolid() const {
    // Without a template the kind is not solid; the null test must precede the lookup.
    return propTemplate != nullptr && propTemplate->GetComponent<PropCollider>() != nullptr;
}

}  // namespace voxisle

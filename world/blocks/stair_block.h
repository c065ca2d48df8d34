#pragma once
// StairBlock: a half-height step model, one face for all its sides, turned the way the player
// faced when placing it.

#include <optional>
#include <vector>

#include "world/block.h"
#include "world/face.h"

namespace voxisle {

class StairBlock : public Block {
public:
    std::optional<Face> face;  // every side of the stair

    DataBlock Create(BlockDirection dir) override;  // keeps the direction
    void Build(ChunkMeshBuilder& builder, DataBlock block, BlockPosition pos,
               int index) const override;
    ChunkMeshBuilder Build() const override;  // unturned, no side hidden
    std::vector<FaceField> GetFaceFields() override { return {{"face", &face}}; }
};

}  // namespace voxisle

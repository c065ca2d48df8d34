#pragma once
// StairBlock: a half-height step model, one face for all its sides, turned the way the player
// faced when placing it.

#include <optional>
#include <vector>

#include "world/block.h"
#include "world/face.h"
#include "world/shapes/stair_shape.h"

namespace voxisle {

class StairBlock : public Block, public StairShape {
public:
    DataBlock Create(BlockDirection dir) override;  // keeps the direction
    void Build(ChunkMeshBuilder& builder, DataBlock block, BlockPosition pos,
               int index) const override;
    ChunkMeshBuilder Build() const override;  // unturned, no side hidden
    KindShape GetKindShape() const override {
        return {.shapeClass = ShapeClass::Stair, .stair = this};
    }
    std::vector<FaceField> GetFaceFields() override { return {{"face", &face}}; }
};

}  // namespace voxisle

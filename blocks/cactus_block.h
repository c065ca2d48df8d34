#pragma once
// CactusBlock: a cube whose four upright sides are pulled 1/16 of a block inwards; top and bottom
// stay on the cell boundary.

#include <optional>
#include <vector>

#include "world/block.h"
#include "world/face.h"
#include "world/shapes/cactus_shape.h"

namespace voxisle {

class CactusBlock : public Block, public CactusShape {
public:
    void Build(ChunkMeshBuilder& builder, DataBlock block, BlockPosition pos,
               int index) const override;
    ChunkMeshBuilder Build() const override;  // all six sides, none hidden
    KindShape GetKindShape() const override {
        return {.shapeClass = ShapeClass::Cactus, .cactus = this};
    }
    std::vector<FaceField> GetFaceFields() override {
        return {{"side", &side}, {"top", &top}, {"bottom", &bottom}};
    }
};

}  // namespace voxisle

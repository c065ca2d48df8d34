#pragma once
// FluidBlock: the kind of water-like cells: a full cube with one face for every side, whose sides
// shared with other fluid cells are hidden. Fluids do not block movement and weaken light by 2.

#include <optional>
#include <vector>

#include "world/block.h"
#include "world/face.h"
#include "world/shapes/fluid_shape.h"

namespace voxisle {

class FluidBlock : public Block, public FluidShape {
public:
    void Build(ChunkMeshBuilder& builder, DataBlock block, BlockPosition pos,
               int index) const override;
    ChunkMeshBuilder Build() const override;  // all six sides, none hidden
    KindShape GetKindShape() const override {
        return {.shapeClass = ShapeClass::Fluid, .fluid = this};
    }
    bool IsSolid() const override { return false; }
    bool IsFluid() const override { return true; }
    std::vector<FaceField> GetFaceFields() override { return {{"face", &face}}; }
};

}  // namespace voxisle

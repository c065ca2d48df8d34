#pragma once
// CrossBlock: plants, drawn as two upright quads crossing diagonally through the cell. They do
// not block movement, grow only on cube or ground kinds and go when their ground goes.

#include <optional>
#include <vector>

#include "world/block.h"
#include "world/face.h"
#include "world/shapes/cross_shape.h"

namespace voxisle {

class CrossBlock : public Block, public CrossShape {
public:
    // A material whose shader draws both sides of a triangle needs no second copy; the face
    // must exist.
    void Init() override;
    bool CanCreateBlock(Vector3i pos) override;  // the cell below holds a cube or ground kind
    // The plant goes (a plain write, its chunk marked) when the cell below is emptied.
    void OnNeighborBlockChanged(Vector3i pos, Vector3i neighborPos) override;
    void Build(ChunkMeshBuilder& builder, DataBlock block, BlockPosition pos,
               int index) const override;
    ChunkMeshBuilder Build() const override;  // the plant at the origin
    KindShape GetKindShape() const override {
        return {.shapeClass = ShapeClass::Cross, .cross = this};
    }
    bool IsSolid() const override { return false; }
    std::vector<FaceField> GetFaceFields() override { return {{"face", &face}}; }
};

}  // namespace voxisle

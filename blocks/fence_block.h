#pragma once
// FenceBlock: a post with an upper and a lower bar towards each neighbour it connects to
// (fences, ground and cubes). A fence cell blocks movement as a whole.

#include <optional>
#include <vector>

#include "world/block.h"
#include "world/box.h"
#include "world/face.h"
#include "world/shapes/fence_shape.h"

namespace voxisle {

class Chunk;

class FenceBlock : public Block, public FenceShape {
public:
    void Build(ChunkMeshBuilder& builder, DataBlock block, BlockPosition pos,
               int index) const override;     // the post and the bars of connected axes
    ChunkMeshBuilder Build() const override;  // the post with bars right across both axes
    KindShape GetKindShape() const override {
        return {.shapeClass = ShapeClass::Fence, .fence = this};
    }
    std::vector<FaceField> GetFaceFields() override { return {{"face", &face}}; }
    bool TakesFenceBars() const override { return true; }
    using Block::IsSolid;
    using FenceShape::IsSolid;
};

}  // namespace voxisle

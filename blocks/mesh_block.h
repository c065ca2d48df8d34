#pragma once
// MeshBlock: a kind drawn with a model from a mesh asset, turned the way the player faced when
// placing it. The model is authored centred on the origin with the extent of one cell.

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "world/block.h"
#include "world/box.h"
#include "world/face.h"
#include "world/shapes/mesh_shape.h"

namespace voxisle {

class MeshBlock : public Block, public MeshShape {
public:
    // Takes the copies of MeshShape from the model afresh; nothing without one.
    void Init() override;
    DataBlock Create(BlockDirection dir) override;  // keeps the direction
    void Build(ChunkMeshBuilder& builder, DataBlock block, BlockPosition pos,
               int index) const override;
    ChunkMeshBuilder Build() const override;  // the model unturned; empty without a model
    KindShape GetKindShape() const override {
        return {.shapeClass = ShapeClass::Model, .model = this};
    }
    std::vector<FaceField> GetFaceFields() override { return {{"face", &face}}; }
    // The shape of a model centred on the origin, one cell across, moved into the cell; throws
    // naming the kind when a vertex lacks its normal or texture coordinate.
    static MeshShape ShapeOf(const engine::Mesh& model, const std::optional<Face>& face,
                             std::string_view kindName);
};

}  // namespace voxisle

#pragma once
// CrossBlock: plants, drawn as two upright quads crossing diagonally through the cell. They do
// not block movement.

#include <optional>
#include <vector>

#include "world/block.h"
#include "world/face.h"

namespace voxisle {

class CrossBlock : public Block {
public:
    std::optional<Face> face;  // the picture on both quads
    bool doubleSided = false;  // each quad drawn again facing the other way; set by Init

    // A material whose shader draws both sides of a triangle needs no second copy; the face
    // must exist.
    void Init() override;
    void Build(ChunkMeshBuilder& builder, DataBlock block, BlockPosition pos,
               int index) const override;
    ChunkMeshBuilder Build() const override;  // the plant at the origin
    bool IsSolid() const override { return false; }
    std::vector<FaceField> GetFaceFields() override { return {{"face", &face}}; }
};

}  // namespace voxisle

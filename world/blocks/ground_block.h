#pragma once
// GroundBlock: grass and dirt. Opaque whatever its materials; its side, top and bottom pictures
// each spread over 4 x 4 blocks, and every visible upright side has a slanted wing of grass
// hanging from its top edge.

#include <optional>
#include <vector>

#include "world/block.h"
#include "world/face.h"

namespace voxisle {

class GroundBlock : public Block {
public:
    std::optional<Face> side;    // all four upright sides
    std::optional<Face> top;     // +y
    std::optional<Face> bottom;  // -y
    std::optional<Face> wings;   // the four wings; without a material there are none

    void Init() override;  // throws when a face is missing (each must exist)
    void Build(ChunkMeshBuilder& builder, DataBlock block, BlockPosition pos,
               int index) const override;     // the visible sides and their wings
    ChunkMeshBuilder Build() const override;  // every side and wing, whole pictures
    bool IsAlpha() const override { return false; }
    std::vector<FaceField> GetFaceFields() override;
};

}  // namespace voxisle

#pragma once
// CubeFamilyBlock: the plain six-sided cubes, one Face per side, optionally turned with the
// direction they were placed with. CubeBlock, BedrockBlock and GroundBlockNew share this body
// and differ only in their class, so a type test for one does not match the others.

#include <optional>
#include <vector>

#include "world/block.h"
#include "world/face.h"
#include "world/shapes/cube_shape.h"

namespace voxisle {

class CubeFamilyBlock : public Block, public CubeShape {
public:
    bool directed = false;  // keeps the direction it was placed with and turns its sides

    // See-through when the front material's shader name holds "alpha" in any case; throws when
    // a face is missing (each must exist, with or without a material).
    void Init() override;
    DataBlock Create(BlockDirection dir) override;  // dir when directed, else Forward
    void Build(ChunkMeshBuilder& builder, DataBlock block, BlockPosition pos,
               int index) const override;     // the visible sides, turned when directed
    ChunkMeshBuilder Build() const override;  // all six sides at the origin
    KindShape GetKindShape() const override;
    bool IsAlpha() const override { return alpha; }
    bool IsHiddenWhenEnclosed() const override { return true; }  // sides show only onto see-through
    std::vector<FaceField> GetFaceFields() override;

protected:
    CubeFamilyBlock() = default;

private:
    bool alpha = false;
};

class CubeBlock : public CubeFamilyBlock {
public:
    bool TakesFenceBars() const override { return true; }
};
class BedrockBlock : public CubeFamilyBlock {};
class GroundBlockNew : public CubeFamilyBlock {};

}  // namespace voxisle

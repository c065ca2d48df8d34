#pragma once
// DoorBlock: a door two cells tall, drawn as one thin slab from its main (lower) part. The main
// part's cell holds the placement direction (bits 0-1), the main-part, open and right-hand bits;
// the upper part holds data 0 and takes everything from the main part.

#include <array>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "world/block.h"
#include "world/box.h"
#include "world/face.h"
#include "world/shapes/door_shape.h"

namespace voxisle {

class DoorBlock : public Block, public DoorShape {
public:
    DataBlock Create(BlockDirection dir) override;  // closed, left-hand, not yet the main part
    bool CanCreateBlock(Vector3i pos) override;     // the cell above is empty
    // Makes the written cell the main part, right-handed when its hinge side is walled in (or
    // another door stands on the other side), and writes the upper part above it.
    void OnBlockCreate(Vector3i pos, DataBlock block) override;
    // Empties the other part's cell: above the main part, below the upper one.
    void OnBlockDestroy(Vector3i pos, DataBlock block) override;
    // The slab, drawn by the main part only; the upper part's cell adds nothing.
    void Build(ChunkMeshBuilder& builder, DataBlock block, BlockPosition pos,
               int index) const override;
    ChunkMeshBuilder Build() const override;  // the closed slab at the origin
    KindShape GetKindShape() const override {
        return {.shapeClass = ShapeClass::Door, .door = this};
    }
    std::vector<FaceField> GetFaceFields() override { return {{"face", &face}}; }

    // An upper part is replaced by the main part below it, pos moving down with it; returns the
    // (possibly replaced) block. Reads the current map.
    static DataBlock GetMainPart(DataBlock& block, Vector3i& pos);
    // Opens a closed door or closes an open one, through either part, and marks its chunk for
    // a rebuild.
    static void Toggle(Vector3i pos);
};

}  // namespace voxisle

#pragma once
// GroundBlock: grass and dirt. Opaque whatever its materials; its side, top and bottom pictures
// each spread over 4 x 4 blocks, and every visible upright side has a slanted wing of grass
// hanging from its top edge. Grass covered by an opaque block turns into dirt.

#include <optional>
#include <vector>

#include "world/block.h"
#include "world/face.h"
#include "world/shapes/ground_shape.h"

namespace voxisle {

class GroundBlock : public Block, public GroundShape {
public:
    // Throws when a face is missing (each must exist). Grass looks up the dirt it turns into,
    // the first ground kind named "Dirt", unless it has one already.
    void Init() override;
    // Grass under a cell that is no longer see-through becomes dirt (a plain write); without a
    // dirt kind it stays.
    void OnNeighborBlockChanged(Vector3i pos, Vector3i neighborPos) override;
    void Build(ChunkMeshBuilder& builder, DataBlock block, BlockPosition pos,
               int index) const override;     // the visible sides and their wings
    ChunkMeshBuilder Build() const override;  // every side and wing, whole pictures
    KindShape GetKindShape() const override {
        return {.shapeClass = ShapeClass::Ground, .ground = this};
    }
    bool IsAlpha() const override { return false; }
    // Sides and wings show only onto see-through cells.
    bool IsHiddenWhenEnclosed() const override { return true; }
    bool TakesFenceBars() const override { return true; }
    std::vector<FaceField> GetFaceFields() override;

private:
    GroundBlock* dirt = nullptr;  // what grass turns into; none for other kinds
};

}  // namespace voxisle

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

namespace voxisle {

class DoorBlock : public Block {
public:
    static constexpr int MAIN_PART_MASK = 4;    // this cell is the door's main (lower) part
    static constexpr int DOOR_STATE_MASK = 8;   // the door is open
    static constexpr int RIGHT_HAND_MASK = 16;  // a right-hand door
    // The closed slab relative to the main part's cell: both cells high, against its front (+z).
    static const Box box;

    std::optional<Face> face;  // the door picture, stretched over both cells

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
    std::vector<FaceField> GetFaceFields() override { return {{"face", &face}}; }

    // An upper part is replaced by the main part below it, pos moving down with it; returns the
    // (possibly replaced) block. Reads the current map.
    static DataBlock GetMainPart(DataBlock& block, Vector3i& pos);
    // The way the slab faces: the placement direction when closed; open, a quarter turn one way
    // for a left-hand door and the other way for a right-hand one, so both swing to the hinge.
    static BlockDirection GetFinalBlockDirection(DataBlock block);
    // Opens a closed door or closes an open one, through either part, and marks its chunk for
    // a rebuild.
    static void Toggle(Vector3i pos);

private:
    friend class DoorBuilder;

    static constexpr float depth = 0.09375f;  // thickness of the slab
    // Per box vertex, Front ... Bottom: the picture on the front and mirrored on the back, thin
    // strips of its edges on the narrow sides. The inverse swaps front with back and right with
    // left, so an opened or right-hand door still shows the picture the right way round.
    static const std::array<engine::Vector2, 24> texCoords;
    static const std::array<engine::Vector2, 24> invTexCoords;
};

inline constexpr Box DoorBlock::box =
    Box::Center(0.5f, 1.0f, 1.0f - depth / 2).SetSize(1.0f, 2.0f, depth);

}  // namespace voxisle

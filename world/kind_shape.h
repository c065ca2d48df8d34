#pragma once
// KindShape: which shape a kind draws with, so that the chunk mesher can draw its cells from a
// table gathered once per install instead of asking the kind cell by cell.

#include <cstdint>

namespace voxisle {

struct CubeShape;
struct GroundShape;
struct FluidShape;
struct CactusShape;
struct CrossShape;
struct StairShape;
struct FenceShape;
struct DoorShape;
struct MeshShape;

enum class ShapeClass : std::uint8_t {
    Other,       // draws itself (Block::Build)
    Cube,        // culled against opaque neighbours
    TurnedCube,  // a cube that turns its sides with the cell's direction
    Ground,      // culled like a cube, with wings on its upright sides
    Fluid,       // hidden against opaque cells and other fluids
    Cactus,      // upright sides always, caps onto see-through cells that are no cactus
    Cross,       // a plant's crossed quads, never hidden
    Stair,       // the step model turned with the cell, some sides hidden by opaque neighbours
    Fence,       // a post and the bars towards the neighbours that take them
    Door,        // a slab drawn from the door's main part
    Model,       // a model turned with the cell, never hidden
    Detached     // nothing in the chunk's mesh: the kind shows as an object of its own
};
constexpr int SHAPE_CLASS_COUNT = static_cast<int>(ShapeClass::Detached) + 1;

// The shape the class names; the other pointers are null.
struct KindShape {
    ShapeClass shapeClass = ShapeClass::Other;
    const CubeShape* cube = nullptr;
    const GroundShape* ground = nullptr;
    const FluidShape* fluid = nullptr;
    const CactusShape* cactus = nullptr;
    const CrossShape* cross = nullptr;
    const StairShape* stair = nullptr;
    const FenceShape* fence = nullptr;
    const DoorShape* door = nullptr;
    const MeshShape* model = nullptr;
};

}  // namespace voxisle

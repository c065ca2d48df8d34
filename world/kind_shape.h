#pragma once
// KindShape: which of the cube-family shapes a kind draws with, so that the chunk mesher can
// draw its cells from a table gathered once per install instead of asking the kind cell by cell.

#include <cstdint>

namespace voxisle {

struct CubeShape;
struct GroundShape;
struct FluidShape;
struct CactusShape;

enum class ShapeClass : std::uint8_t {
    Other,       // draws itself (Block::Build)
    Cube,        // culled against opaque neighbours
    TurnedCube,  // a cube that turns its sides with the cell's direction
    Ground,      // culled like a cube, with wings on its upright sides
    Fluid,       // hidden against opaque cells and other fluids
    Cactus       // upright sides always, caps onto see-through cells that are no cactus
};

// The shape the class names; the other pointers are null.
struct KindShape {
    ShapeClass shapeClass = ShapeClass::Other;
    const CubeShape* cube = nullptr;
    const GroundShape* ground = nullptr;
    const FluidShape* fluid = nullptr;
    const CactusShape* cactus = nullptr;
};

}  // namespace voxisle

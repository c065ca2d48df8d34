#pragma once
// FluidBlock: the kind of water-like cells. Fluids do not block movement and weaken light by 2.

#include "world/block.h"

namespace voxisle {

class FluidBlock : public Block {
public:
    bool IsSolid() const override { return false; }
};

}  // namespace voxisle

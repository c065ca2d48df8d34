#pragma once
// VoxelTree: a tree component the generators' tree pass asks to grow one tree, with the wood and
// leaf blocks it is made of (editor data).

#include "engine/core/component.h"
#include "world/block.h"
#include "world/vector3i.h"

namespace voxisle {

class HeightMap;

class VoxelTree : public engine::Component {
public:
    const Block* wood = nullptr;
    const Block* leaf = nullptr;

    // Grows one tree whose first cell is pos; its cells go into `heights` too when given.
    virtual void Generate(Vector3i pos, HeightMap* heights) = 0;
};

}  // namespace voxisle

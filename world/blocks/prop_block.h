#pragma once
// PropBlock: a kind realised as a separate scene object spawned at the cell (a copy of its
// template) instead of chunk geometry.

#include <unordered_map>

#include "engine/core/component.h"
#include "world/block.h"
#include "world/vector3i.h"

namespace engine {
class SceneObject;
}

namespace voxisle {

// Marks a prop template as solid: cells of a kind whose template carries one block movement as
// a whole. The engine has no physics, so this marker stands for the template's physical shape.
class PropCollider : public engine::Component {};

class PropBlock : public Block {
public:
    engine::SceneObject* propTemplate = nullptr;  // copied for each placed cell; not owned

    DataBlock Create(BlockDirection dir) override;  // keeps the direction
    // Props add nothing to chunk meshes and have no preview mesh (an empty builder).
    void Build(ChunkMeshBuilder& builder, DataBlock block, BlockPosition pos,
               int index) const override;
    ChunkMeshBuilder Build() const override;
    bool IsSolid() const override;  // the template carries a PropCollider

private:
    // The object spawned for each cell of this kind; lives with the kind, across maps.
    std::unordered_map<Vector3i, engine::SceneObject*> table;
};

}  // namespace voxisle

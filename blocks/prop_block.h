#pragma once
// PropBlock: a kind realised as a separate scene object spawned at the cell (made from its
// template) instead of chunk geometry.

#include <memory>
#include <unordered_map>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "world/block.h"
#include "world/vector3i.h"

namespace engine {
class SceneObject;
}

namespace voxisle {

struct PropTemplate;

// Marks a spawned prop as solid. The engine has no physics, so this marker stands for the
// template's physical shape.
class PropCollider : public engine::Component {};

class PropBlock : public Block {
public:
    const PropTemplate* propTemplate = nullptr;  // what each placed cell spawns; not owned

    DataBlock Create(BlockDirection dir) override;  // keeps the direction
    // Spawns the template's object at the cell centre, facing the cell's direction, under the
    // map's object. A live object already spawned at pos is an error: it is logged and nothing
    // is spawned. An entry whose object went with an earlier map is replaced.
    void OnBlockCreate(Vector3i pos, DataBlock block) override;
    void OnBlockDestroy(Vector3i pos, DataBlock block) override;  // destroys the cell's object
    // Props add nothing to chunk meshes and have no preview mesh (an empty builder).
    void Build(ChunkMeshBuilder& builder, DataBlock block, BlockPosition pos,
               int index) const override;
    ChunkMeshBuilder Build() const override;
    KindShape GetKindShape() const override { return {.shapeClass = ShapeClass::Detached}; }
    bool IsSolid() const override;  // the template has a collider

    static engine::Vector3 ToVector(BlockDirection dir);  // the way a prop facing dir looks
    engine::SceneObject* GetObject(Vector3i pos) const;   // the live object spawned at pos, or null

private:
    struct Entry {
        engine::SceneObject* object;
        std::weak_ptr<const void> alive;  // expires with the object
    };
    engine::SceneObject* Spawn(Vector3i pos, BlockDirection dir, std::weak_ptr<const void>& alive);

    // The object spawned for each cell of this kind; lives with the kind, across maps.
    std::unordered_map<Vector3i, Entry> table;
};

}  // namespace voxisle

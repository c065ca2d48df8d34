#pragma once
// MeshBlock: a kind drawn with a model from a mesh asset, turned the way the player faced when
// placing it. The model is authored centred on the origin with the extent of one cell.

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "world/block.h"
#include "world/box.h"
#include "world/face.h"

namespace engine {
class Mesh;
}

namespace voxisle {

class MeshBlock : public Block {
public:
    std::optional<Face> face;            // the model's texture
    const engine::Mesh* mesh = nullptr;  // the model; not owned (the asset loader keeps it)

    // Copies taken from mesh by Init, positions moved into the cell (+0.5 on each axis), so that
    // meshing threads never touch the asset.
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector3> normals;
    std::vector<engine::Vector2> uvs;
    std::vector<int> indices;  // every sub-mesh's triangles, in sub-mesh order
    Box bounds;                // the model's bounding box in the cell: picking and collision

    void Init() override;                           // copies the model afresh; nothing without one
    DataBlock Create(BlockDirection dir) override;  // keeps the direction
    void Build(ChunkMeshBuilder& builder, DataBlock block, BlockPosition pos,
               int index) const override;
    ChunkMeshBuilder Build() const override;  // the model unturned; empty without a model
    std::vector<FaceField> GetFaceFields() override { return {{"face", &face}}; }
};

}  // namespace voxisle

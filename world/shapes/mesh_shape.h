#pragma once
// MeshShape: how a model block looks: the model, copies of its triangles moved into the cell (so
// that meshing threads never touch the asset) and the picture they are drawn with.

#include <array>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "world/box.h"
#include "world/face.h"

namespace engine {
class Mesh;
}

namespace voxisle {

struct MeshShape {
    std::optional<Face> face;               // the model's texture
    const engine::Mesh* mesh = nullptr;     // the model; not owned (the asset loader keeps it)
    std::vector<engine::Vector3> vertices;  // positions in the cell (the model + 0.5 on each axis)
    std::vector<engine::Vector3> normals;
    std::vector<engine::Vector2> uvs;
    std::vector<int> indices;  // every sub-mesh's triangles, in sub-mesh order
    Box bounds;                // the model's bounding box in the cell: picking and collision
    // By cell direction (the BlockDirection numbers): the vertices and normals turned with it;
    // and the texture coordinates inside the face's atlas cell. What a cell's build copies, the
    // vertices moved to the cell, in one pass (MeshBuilder::Prepare fills them).
    std::array<std::vector<engine::Vector3>, 4> turnedVertices, turnedNormals;
    std::vector<engine::Vector2> atlasUVs;
};

}  // namespace voxisle

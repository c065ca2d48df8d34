#pragma once
// Faces for meshing tests: materials of both kinds (opaque and see-through by shader name), and
// kinds whose faces each show their own atlas cell, so a test tells from the texture coordinates
// alone which face was drawn.

#include <vector>

#include "blocks/cube_family_block.h"
#include "blocks/ground_block.h"
#include "engine/render/material.h"
#include "meshing/chunk_mesh_builder.h"
#include "world/block_topology.h"
#include "world/face.h"
#include "world/map.h"
#include "world/vector3i.h"

namespace voxisle::test {

struct TestMaterials {
    engine::Material opaque{"Stone", "Voxisle/Chunk", nullptr};
    engine::Material seeThrough{"Glass", "Voxisle/ChunkAlpha", nullptr};
    engine::Material grass{"Grass", "Voxisle/Chunk", nullptr};
    engine::Material wings{"Wings", "Voxisle/Chunk_Alpha_Cutout", nullptr};
};

engine::Rect FaceRect(int i);                         // cell i of an 8 x 8 atlas, row by row
Face MakeFace(engine::Material* material, int cell);  // that material on that cell

// The six faces of a cube, front ... bottom on cells 0 ... 5.
void SetFaces(CubeFamilyBlock& cube, engine::Material* material);
// Side, top, bottom and wings on cells 8 ... 11; wings without material have none.
void SetFaces(GroundBlock& ground, engine::Material* material, engine::Material* wings);

// The geometry of one cell of the map, built by its kind with the cell's chunk.
ChunkMeshBuilder BuildCell(const Map& map, Vector3i worldPos);
// The types of that cell's topology records in build order: its sides, wings and vertex runs.
std::vector<BlockTopologyType> TopologyTypesOf(const Map& map, Vector3i worldPos);

}  // namespace voxisle::test

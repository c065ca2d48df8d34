/*
 * Gives kinds recognisable atlas cells and meshes single map cells. MakeFace takes its rectangle
 * from FaceRect, and both SetFaces overloads go through it, while TopologyTypesOf reads the
 * records of a mesh made by BuildCell.
 */
#include "support/test_faces.h"

#include <stdexcept>

#include "world/block.h"
#include "world/world_position.h"

namespace voxisle::test {

// Cell 11 is column 3 of row 1, which gives x 0.375 and y 0.125.
engine::Rect FaceRect(int i) {
    return {static_cast<float>(i % 8) / 8, static_cast<float>(i / 8) / 8, 0.125f, 0.125f};
}

Face MakeFace(engine::Material* material, int cell) {
    Face face;
    face.material = material;
    face.rect = FaceRect(cell);
    return face;
}

void SetFaces(CubeFamilyBlock& cube, engine::Material* material) {
    cube.front = MakeFace(material, 0);
    cube.back = MakeFace(material, 1);
    cube.right = MakeFace(material, 2);
    cube.left = MakeFace(material, 3);
    cube.top = MakeFace(material, 4);
    cube.bottom = MakeFace(material, 5);
}

void SetFaces(GroundBlock& ground, engine::Material* material, engine::Material* wings) {
    ground.side = MakeFace(material, 8);
    ground.top = MakeFace(material, 9);
    ground.bottom = MakeFace(material, 10);
    ground.wings = MakeFace(wings, 11);
}

ChunkMeshBuilder BuildCell(const Map& map, Vector3i worldPos) {
    const Chunk* chunk = map.GetChunk(WorldPosition::ToChunkIndex(worldPos));
    if (chunk == nullptr) throw std::logic_error("BuildCell: no chunk at " + worldPos.ToString());
    const int index = WorldPosition::ToBlockIndex(worldPos);
    const DataBlock cell = chunk->GetBlock(index);
    ChunkMeshBuilder builder;
    builder.chunk = chunk;
    // The cell must hold a kind: an empty cell has no block to call Build on.
    cell.GetBlock()->Build(builder, cell, BlockIndex::ToPosition(index), index);
    return builder;
}

std::vector<BlockTopologyType> TopologyTypesOf(const Map& map, Vector3i worldPos) {
    std::vector<BlockTopologyType> types;
    // The loop binds to a member of the temporary builder, which keeps the whole builder alive
    // until the loop ends.
    for (const BlockTopology& entry : BuildCell(map, worldPos).topology)
        types.push_back(entry.type);
    return types;
}

}  // namespace voxisle::test

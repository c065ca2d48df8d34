#pragma once
// Checks of what every filled ChunkMeshBuilder must hold, whichever kinds filled it, for tests
// that take the builders' output as a whole. Each names the first violation it finds.

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "meshing/chunk_mesh_builder.h"

namespace voxisle::test {

// The three vertex streams have one length; every index list holds whole triangles of existing
// vertices, and only lists below materialCount (the catalogue's material table) are used.
testing::AssertionResult BuffersInStep(const ChunkMeshBuilder& builder, std::size_t materialCount);

// The topology walked in order covers the vertices exactly (a face record 4, a Vertex or Model
// record its vertexCount). On success `recordOfVertex` holds, per vertex, its record's index.
testing::AssertionResult TopologyCoversVertices(const ChunkMeshBuilder& builder,
                                                std::vector<std::size_t>& recordOfVertex);

// The general form of a builder's output: its general streams, indices, topology and `colors`
// (one per general vertex), then each packed quad decoded through the catalogue's quad table
// into four vertices with their light, a face record and two triangles in its material.
ChunkMeshBuilder Unpacked(const ChunkMeshBuilder& builder, std::vector<engine::Color32>& colors);

bool IsFaceRecord(const BlockTopology& record);       // one of FrontFace ... BottomFace
std::size_t VerticesOf(const BlockTopology& record);  // 4 for a face record, else vertexCount

}  // namespace voxisle::test

/*
 * Checks the mesh of a plant block made of two upright quads, and how the shader name of its
 * material decides whether the quads are doubled. Each case registers a plant with its own shader,
 * places it in the map, meshes that one cell and compares the buffers with the expected counts.
 */
#include "meshing/cross_builder.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "blocks/cross_block.h"
#include "support/test_faces.h"
#include "support/test_world.h"

namespace voxisle {
namespace {

// Four vertices and six indices per quad: 8 and 12 for two quads, 16 and 24 once they are doubled.
struct ShaderCase {
    const char* shaderName;
    std::size_t vertices;
    std::size_t indices;
};

class CrossShaderTest : public testing::TestWithParam<ShaderCase> {};

// A shader that draws both sides of a triangle needs one copy of each quad; any other shader
// gets a second copy turned over, lit as the same run.
TEST_P(CrossShaderTest, DuplicatesQuadsUnlessTheShaderDrawsBothSides) {
    test::TestWorld world;
    engine::Material material{"Plant", GetParam().shaderName, nullptr};
    CrossBlock plant;
    plant.name = "Flower";
    plant.face = test::MakeFace(&material, 12);
    BlockSet set("Plants", {&plant});
    MapManager::instance()->SetBlockSet({&world.blockSet, &set});
    const Vector3i at{3, 4, 5};
    world.map->SetBlock(at, DataBlock(&plant));

    const ChunkMeshBuilder builder = test::BuildCell(*world.map, at);
    ASSERT_EQ(builder.vertices.size(), GetParam().vertices);
    EXPECT_EQ(builder.normals.size(), GetParam().vertices);
    EXPECT_EQ(builder.texCoords.size(), GetParam().vertices);
    const MeshStream<int>& indices =
        builder.indices[static_cast<std::size_t>(plant.face->materialID)];
    ASSERT_EQ(indices.size(), GetParam().indices);
    ASSERT_EQ(builder.topology.size(), 1u);
    EXPECT_EQ(builder.topology[0].type, BlockTopologyType::Vertex);
    EXPECT_EQ(builder.topology[0].vertexCount, GetParam().vertices);
    EXPECT_EQ(builder.topology[0].pos, BlockPosition(3, 4, 5));

    // Cell (3, 4, 5) has its far corner at x 4 and z 6; the quad stops 0.001 short of the cell's
    // top.
    EXPECT_EQ(builder.vertices[0], engine::Vector3(4, 4, 6));
    EXPECT_EQ(builder.vertices[1], engine::Vector3(4, 4.999f, 6));
    const engine::Rect rect = test::FaceRect(12);
    EXPECT_FLOAT_EQ(builder.texCoords[1].x, rect.x + 0.01f * rect.width);
    EXPECT_FLOAT_EQ(builder.texCoords[1].y, rect.y + 0.99f * rect.height);
    if (GetParam().vertices == 16) {
        // Read backwards, the tail is 8, 9, 10, 8, 10, 11 and then the same plus 4: two quads
        // split into triangles, moved past the first 8 vertices. Reversing the list flips the
        // winding of each triangle.
        EXPECT_EQ(std::vector<int>(indices.begin() + 12, indices.end()),
                  (std::vector<int>{15, 14, 12, 14, 13, 12, 11, 10, 8, 10, 9, 8}));
        EXPECT_EQ(builder.normals[8], -builder.normals[0]);
    }
}

// The first two names share "cull_off" only if case is ignored, so the match must not depend on
// case.
INSTANTIATE_TEST_SUITE_P(Shaders, CrossShaderTest,
                         testing::Values(ShaderCase{"Voxisle/Plant_Cull_Off", 8, 12},
                                         ShaderCase{"Voxisle/PLANTCULL_OFF", 8, 12},
                                         ShaderCase{"Voxisle/Chunk_Alpha_Cutout", 16, 24}));

TEST(CrossBuilderTest, InitNeedsAFaceButNotAMaterial) {
    CrossBlock plant;
    plant.name = "Fungus";
    EXPECT_THROW(plant.Init(), std::invalid_argument);
    // A default face has no material, so there is no shader name to read and the plant counts as
    // single-sided.
    plant.face = Face{};
    plant.Init();
    EXPECT_FALSE(plant.doubleSided);
    EXPECT_FALSE(plant.IsSolid());
}

}  // namespace
}  // namespace voxisle

/*
 * Checks which faces a cactus cell draws and where they lie. The parameterised test puts a cactus
 * in a map between two chosen neighbours, meshes that one cell and counts its faces. The other
 * test builds the kind on its own, without neighbours, and reads positions and texture coordinates
 * by their place in the buffers.
 */
#include "meshing/cactus_builder.h"

#include <gtest/gtest.h>

#include <string>

#include "blocks/cactus_block.h"
#include "support/kind_world.h"

namespace voxisle {
namespace {

// Side, top and bottom on cells 20, 21 and 22.
struct CactusWorld : test::KindWorld<CactusBlock> {
    CactusWorld() : KindWorld("Cactus", 20, &test::TestMaterials::opaque) {}
};

// The face count is the four sides plus each cap left showing, so it runs from 4 to 6.
struct CapCase {
    const char* name;
    int above, below;  // 0 nothing, 1 stone, 2 glass, 3 cactus
    std::size_t faces;
};

class CactusCapTest : public testing::TestWithParam<CapCase> {};

// The inset sides always show; a cap hides against an opaque cell or another cactus.
TEST_P(CactusCapTest, CapsHideInsideColumnsAndAgainstWalls) {
    CactusWorld w;
    // Indexed by the numbers in CapCase, so the order here has to match the list there.
    const Block* kinds[] = {nullptr, &w.world.stone, &w.world.glass, &w.kind};
    const Vector3i at{10, 10, 10};
    w.world.map->SetBlock(at, DataBlock(&w.kind));
    w.world.map->SetBlock(at + Vector3i::up, DataBlock(kinds[GetParam().above]));
    w.world.map->SetBlock(at + Vector3i::down, DataBlock(kinds[GetParam().below]));
    const ChunkMeshBuilder builder = test::BuildCell(*w.world.map, at);
    EXPECT_EQ(builder.topology.size(), GetParam().faces);
    EXPECT_EQ(builder.vertices.size(), 4 * GetParam().faces);
}

// In the last case the glass above lets the top cap show and the stone below hides the bottom one:
// 4 + 1 = 5.
INSTANTIATE_TEST_SUITE_P(Neighbors, CactusCapTest,
                         testing::Values(CapCase{"Alone", 0, 0, 6}, CapCase{"InColumn", 3, 3, 4},
                                         CapCase{"UnderStone", 1, 0, 5},
                                         CapCase{"UnderGlassOnStone", 2, 1, 5}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST(CactusBuilderTest, UprightSidesAreInsetAndCapsSpanTheCell) {
    CactusWorld w;
    const ChunkMeshBuilder preview = w.kind.Build();
    ASSERT_EQ(preview.vertices.size(), 24u);
    // Each face owns four vertices in a row, so the front starts at 0, the back at 4, the right at
    // 8 and the top at 16. The sides are set in by 1/16, which puts the front at 1 - 0.0625 =
    // 0.9375.
    for (int corner = 0; corner < 4; ++corner) {
        EXPECT_FLOAT_EQ(preview.vertices[corner].z, 0.9375f);      // Front
        EXPECT_FLOAT_EQ(preview.vertices[4 + corner].z, 0.0625f);  // Back
        EXPECT_FLOAT_EQ(preview.vertices[8 + corner].x, 0.9375f);  // Right
        EXPECT_FLOAT_EQ(preview.vertices[16 + corner].y, 1.0f);    // Top
    }
    EXPECT_FLOAT_EQ(preview.vertices[0].x, 1.001f);  // still overhanging across
    EXPECT_EQ(preview.topology[4].type, BlockTopologyType::TopFace);
    EXPECT_EQ(preview.texCoords[16], engine::Vector2(test::FaceRect(21).x, test::FaceRect(21).y));
}

}  // namespace
}  // namespace voxisle

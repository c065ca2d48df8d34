/*
 * Pins down how the cube-like kinds are set up and told apart. Tests give a kind its six faces,
 * run Init, and then read what Init derived from them, above all whether the cube is see-through.
 * Others check which direction Create stores and that the classes are unrelated.
 */
#include "blocks/cube_family_block.h"

#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "support/test_faces.h"
#include "support/test_world.h"

namespace voxisle {
namespace {

struct ShaderCase {
    const char* shaderName;
    bool alpha;
};

class CubeAlphaTest : public testing::TestWithParam<ShaderCase> {};

// The name is searched for "alpha" anywhere and in any letter case, so "Transparent/AlPhA Cutout"
// matches while "Alph" does not.
TEST_P(CubeAlphaTest, SeeThroughWhenTheFrontShaderNameSaysAlpha) {
    engine::Material front{"Front", GetParam().shaderName, nullptr};
    engine::Material others{"Others", "Voxisle/ChunkAlpha", nullptr};
    CubeBlock cube;
    test::SetFaces(cube, &others);  // only the front counts
    cube.front->material = &front;
    cube.Init();
    EXPECT_EQ(cube.IsAlpha(), GetParam().alpha);
}

INSTANTIATE_TEST_SUITE_P(Shaders, CubeAlphaTest,
                         testing::Values(ShaderCase{"Voxisle/Chunk", false},
                                         ShaderCase{"Voxisle/ChunkAlpha", true},
                                         ShaderCase{"ALPHA", true},
                                         ShaderCase{"Transparent/AlPhA Cutout", true},
                                         ShaderCase{"Alph", false}));

// Init runs three times on one cube: no material leaves the initial false, a see-through one sets
// true, and taking the material away again keeps that true.
TEST(CubeFamilyBlockTest, WithoutFrontMaterialAlphaStaysAsItWas) {
    test::TestMaterials materials;
    CubeBlock cube;
    test::SetFaces(cube, nullptr);
    cube.Init();
    EXPECT_FALSE(cube.IsAlpha());
    cube.front->material = &materials.seeThrough;
    cube.Init();
    cube.front->material = nullptr;
    cube.Init();
    EXPECT_TRUE(cube.IsAlpha());
}

TEST(CubeFamilyBlockTest, InitNeedsEveryFace) {
    test::TestMaterials materials;
    BedrockBlock bedrock;
    bedrock.name = "Bedrock";
    test::SetFaces(bedrock, &materials.opaque);
    bedrock.right.reset();
    EXPECT_THROW(bedrock.Init(), std::invalid_argument);
}

// The set is handed to the manager before Create is called. The plain cube then stores Forward
// although Left was asked for.
TEST(CubeFamilyBlockTest, OnlyDirectedCubesKeepTheirDirection) {
    test::TestWorld world;
    CubeBlock plain, turned;
    turned.directed = true;
    BlockSet set("Set", {&plain, &turned});
    test::TestMaterials materials;
    test::SetFaces(plain, &materials.opaque);
    test::SetFaces(turned, &materials.opaque);
    MapManager::instance()->SetBlockSet({&set});
    EXPECT_EQ(plain.Create(BlockDirection::Left), DataBlock(&plain, BlockDirection::Forward));
    EXPECT_EQ(turned.Create(BlockDirection::Left), DataBlock(&turned, BlockDirection::Left));
}

// Each count must be exactly 1. If BedrockBlock derived from CubeBlock, for example, cubes would
// be 2, and code telling kinds apart by dynamic_cast would mix them up.
TEST(CubeFamilyBlockTest, TheThreeKindsAreToldApartByClass) {
    CubeBlock cube;
    BedrockBlock bedrock;
    GroundBlockNew ground;
    const Block* kinds[] = {&cube, &bedrock, &ground};
    int cubes = 0, bedrocks = 0, grounds = 0;
    for (const Block* kind : kinds) {
        cubes += dynamic_cast<const CubeBlock*>(kind) != nullptr;
        bedrocks += dynamic_cast<const BedrockBlock*>(kind) != nullptr;
        grounds += dynamic_cast<const GroundBlockNew*>(kind) != nullptr;
    }
    EXPECT_EQ(cubes, 1);
    EXPECT_EQ(bedrocks, 1);
    EXPECT_EQ(grounds, 1);
}

}  // namespace
}  // namespace voxisle

/*
 * Checks how the faces of a kind are listed, named and previewed, and how a face finds its
 * texture. The cases set all six faces of a cube and then clear some, so that skipped faces and
 * order both show.
 */
#include "world/face.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blocks/cube_family_block.h"
#include "engine/render/material.h"
#include "support/test_faces.h"
#include "support/test_world.h"

namespace voxisle {
namespace {

TEST(FaceTest, ListsAKindsFacesInDeclarationOrderSkippingUnsetOnes) {
    test::TestMaterials materials;
    CubeBlock cube;
    test::SetFaces(cube, &materials.opaque);
    cube.left.reset();
    // Comparing addresses shows that the list points at the kind's own faces and not at copies.
    EXPECT_EQ(Face::GetFaceList(cube), (std::vector<Face*>{&*cube.front, &*cube.back, &*cube.right,
                                                           &*cube.top, &*cube.bottom}));
    EXPECT_EQ(Face::GetFaceNameList(cube),
              (std::vector<std::string>{"Front", "Back", "Right", "Top", "Bottom"}));
}

TEST(FaceTest, PreviewFaceIsTheFirstListedFace) {
    test::TestMaterials materials;
    CubeBlock cube;
    EXPECT_EQ(Face::GetPreviewFace(cube), nullptr);
    test::SetFaces(cube, &materials.opaque);
    // With the front gone the preview moves on to the back, the next face in declaration order.
    cube.front.reset();
    EXPECT_EQ(Face::GetPreviewFace(cube), &*cube.back);
    test::TestKind<Block> faceless("Faceless", true);
    EXPECT_EQ(Face::GetPreviewFace(faceless), nullptr);
    EXPECT_TRUE(Face::GetFaceList(faceless).empty());
}

TEST(FaceTest, FixNameStringCapitalisesTheFirstLetter) {
    EXPECT_EQ(Face::FixNameString("bottom"), "Bottom");
    EXPECT_EQ(Face::FixNameString("Top"), "Top");
    EXPECT_EQ(Face::FixNameString(""), "");
}

TEST(FaceTest, TextureIsTheMaterialsMainTexture) {
    engine::Texture2D atlas{"blocks", 256, 256, {}};
    engine::Material material{"Stone", "Voxisle/Chunk", &atlas};
    Face face = test::MakeFace(&material, 0);
    EXPECT_EQ(face.GetTexture(), &atlas);
    // The face reads its material at each call, so a changed texture shows at once. A missing
    // texture and a missing material both give null.
    material.mainTexture = nullptr;
    EXPECT_EQ(face.GetTexture(), nullptr);
    face.material = nullptr;
    EXPECT_EQ(face.GetTexture(), nullptr);
}

}  // namespace
}  // namespace voxisle

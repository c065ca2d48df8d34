/*
 * Checks the arithmetic that face building rests on: turning a point or direction from the
 * Front-facing frame onto a side, reading a texture coordinate back from the turned point, and
 * splitting quads into triangles. The first two are run for the six sides from one table of
 * expected results, while the fallback for an invalid side and the splitting have plain tests.
 */
#include "meshing/build_utils.h"

#include <gtest/gtest.h>

#include <vector>

namespace voxisle {
namespace {

using engine::Vector2;
using engine::Vector3;

struct SideFrame {
    CubeSide side;
    Vector3 point;  // face-local (0.25, 0.5, 1): on the side's plane
    Vector3i step;  // face-local (1, 2, 3) turned
};

class BuildUtilsSideTest : public testing::TestWithParam<SideFrame> {};

TEST_P(BuildUtilsSideTest, FaceLocalPointsLandOnTheSide) {
    EXPECT_EQ(BuildUtils::TransformBlockVertex(GetParam().side, 0.25f, 0.5f, 1), GetParam().point);
    EXPECT_EQ(BuildUtils::TransformBlockVertex(GetParam().side, Vector3(0.25f, 0.5f, 1)),
              GetParam().point);
}

// A point is turned within the unit cell, so a reversed axis becomes 1 - x; a direction is only
// negated. For Back, x 0.25 becomes 0.75 as a point, but x 1 becomes -1 as a direction.
TEST_P(BuildUtilsSideTest, DirectionsTurnWithoutOffsets) {
    EXPECT_EQ(CubeSides::TransformVector(GetParam().side, Vector3i(1, 2, 3)), GetParam().step);
}

// The texture of a side runs so that its quad's corners, in face-corner order, read (0, 0),
// (0, 1), (1, 1), (1, 0).
TEST_P(BuildUtilsSideTest, TextureCoordinatesFollowTheFaceCorners) {
    const CubeSide side = GetParam().side;
    const Vector2 expected[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    const Vector3 faceCorners[4] = {{1, 0, 1}, {1, 1, 1}, {0, 1, 1}, {0, 0, 1}};
    for (int k = 0; k < 4; ++k) {
        // Texture coordinates are taken from the turned corner, not the face-local one. On Top,
        // (1, 0, 1) first becomes (1, 1, 1), which must then read as (0, 0).
        const Vector3 corner = BuildUtils::TransformBlockVertex(side, faceCorners[k]);
        EXPECT_EQ(BuildUtils::ComputeTexCoord(side, corner), expected[k]) << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Sides, BuildUtilsSideTest,
                         testing::Values(SideFrame{CubeSide::Front, {0.25f, 0.5f, 1}, {1, 2, 3}},
                                         SideFrame{CubeSide::Back, {0.75f, 0.5f, 0}, {-1, 2, -3}},
                                         SideFrame{CubeSide::Right, {1, 0.5f, 0.75f}, {3, 2, -1}},
                                         SideFrame{CubeSide::Left, {0, 0.5f, 0.25f}, {-3, 2, 1}},
                                         SideFrame{CubeSide::Top, {0.25f, 1, 0.5f}, {1, 3, -2}},
                                         SideFrame{
                                             CubeSide::Bottom, {0.25f, 0, 0.5f}, {1, -3, 2}}));

TEST(BuildUtilsTest, AValueThatIsNoSideMapsToTheOrigin) {
    // One past the six sides. Points and texture coordinates fall back to zero, but a direction
    // comes back unchanged.
    const auto none = static_cast<CubeSide>(6);
    EXPECT_EQ(BuildUtils::TransformBlockVertex(none, 0.5f, 0.5f, 1), Vector3(0));
    EXPECT_EQ(BuildUtils::ComputeTexCoord(none, Vector3(0.5f)), Vector2(0));
    EXPECT_EQ(CubeSides::TransformVector(none, Vector3i(1, 2, 3)), Vector3i(1, 2, 3));
}

// Four indices a, b, c, d become a, b, c and a, c, d, which keeps the winding and shares the
// diagonal from a to c.
TEST(BuildUtilsTest, TriangulateSplitsEachQuadInTwo) {
    const std::vector<int> quads{0, 1, 2, 3, 4, 5, 6, 7};
    EXPECT_EQ(BuildUtils::Triangulate(quads),
              (std::vector<int>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));
    EXPECT_TRUE(BuildUtils::Triangulate(std::vector<int>{}).empty());
}

}  // namespace
}  // namespace voxisle

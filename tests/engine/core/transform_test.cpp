/*
 * Checks the transform hierarchy: how local position, rotation and scale combine into world
 * values, how the world setters work back through the parent, and what reparenting preserves.
 * Transforms are reached through newly created scene objects, and expected vectors are worked out
 * by hand and compared with a small tolerance. The turns used are multiples of 90 degrees, so axes
 * land on axes and the results can be followed on paper.
 */
#include "engine/core/transform.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <stdexcept>

#include "recording_component.h"

namespace coretest {
namespace {

using engine::Quaternion;
using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

Quaternion Turn(float degrees, Vector3 axis) { return glm::angleAxis(glm::radians(degrees), axis); }

// Sines and cosines of right angles are not exact in floating point, so components are compared
// within 1e-4.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

Transform& NewTransform(const char* name) { return SceneObject::Create(name)->GetTransform(); }

const Vector3 X{1, 0, 0}, Y{0, 1, 0}, Z{0, 0, 1};

// A parent's local values, a point in its space, and where that point must end up in the world.
struct ChildCase {
    Vector3 parentPosition;
    Quaternion parentRotation;
    Vector3 parentScale;
    Vector3 childLocal;
    Vector3 expectedWorld;
};

using TransformTest = CoreTest;

class ChildPositionTest : public CoreTest, public ::testing::WithParamInterface<ChildCase> {};

TEST_P(ChildPositionTest, WorldPositionAppliesParentScaleRotationThenPosition) {
    const ChildCase& c = GetParam();
    Transform& parent = NewTransform("parent");
    parent.SetLocalPosition(c.parentPosition);
    parent.SetLocalRotation(c.parentRotation);
    parent.SetLocalScale(c.parentScale);
    Transform& child = NewTransform("child");
    child.SetParent(&parent);
    child.SetLocalPosition(c.childLocal);

    ExpectNear(child.Position(), c.expectedWorld);
    // A child's position and a bare point with the same coordinates take the same path to the
    // world, and PointToLocal must undo it.
    ExpectNear(parent.PointToWorld(c.childLocal), c.expectedWorld);
    ExpectNear(parent.PointToLocal(c.expectedWorld), c.childLocal);

    // Moving the child in world space lands it where asked, under the same parent.
    child.SetPosition({5, -2, 7});
    ExpectNear(child.Position(), {5, -2, 7});
}

// The third case step by step: (1, 0, 0) scaled by 2 is (2, 0, 0), the turn about y takes it to
// (0, 0, -2), and adding the parent's position gives (10, 0, -2).
INSTANTIATE_TEST_SUITE_P(
    Parents, ChildPositionTest,
    ::testing::Values(ChildCase{{10, 0, 0}, Turn(0, Y), {1, 1, 1}, {1, 2, 3}, {11, 2, 3}},
                      ChildCase{{0, 0, 0}, Turn(0, Y), {2, 3, 4}, {1, 1, 1}, {2, 3, 4}},
                      // A positive turn about y takes +x towards -z (and +z towards +x).
                      ChildCase{{10, 0, 0}, Turn(90, Y), {2, 2, 2}, {1, 0, 0}, {10, 0, -2}},
                      // A positive turn about x takes +y towards +z.
                      ChildCase{{0, 1, 0}, Turn(90, X), {1, 1, 1}, {0, 1, 0}, {0, 1, 1}},
                      ChildCase{{1, 2, 3}, Turn(180, Z), {1, 2, 1}, {1, 1, 0}, {0, 0, 3}}));

TEST_F(TransformTest, AxesAndRotationComposeDownTheHierarchy) {
    Transform& parent = NewTransform("parent");
    parent.SetLocalRotation(Turn(90, Y));
    Transform& child = NewTransform("child");
    child.SetParent(&parent);
    child.SetLocalRotation(Turn(90, X));
    // Local up turns to +z under the child's own turn, then to +x under the parent's.
    ExpectNear(child.Up(), X);
    // Forward, +z, goes to -y under the child's turn, and the parent's turn about y leaves that
    // alone. Right is untouched by the turn about x and then goes to -z.
    ExpectNear(child.Forward(), -Y);
    ExpectNear(child.Right(), -Z);
    // This sets the world rotation, so the parent's quarter turn has to be cancelled in the local
    // one.
    child.SetRotation(Turn(0, Y));
    ExpectNear(child.Forward(), Z);
    ExpectNear(child.Rotation() * X, X);
}

TEST_F(TransformTest, ReparentingKeepsLocalValuesOrWorldValues) {
    Transform& parent = NewTransform("parent");
    parent.SetLocalPosition({0, 10, 0});
    parent.SetLocalRotation(Turn(90, Y));
    parent.SetLocalScale({2, 2, 2});
    Transform& grandparent = NewTransform("grandparent");
    grandparent.SetLocalPosition({5, 0, 0});
    // Passing true keeps the world placement, so the local position becomes (0, 10, 0) - (5, 0, 0)
    // = (-5, 10, 0).
    parent.SetParent(&grandparent, true);
    ExpectNear(parent.Position(), {0, 10, 0});
    ExpectNear(parent.LocalPosition(), {-5, 10, 0});

    Transform& kept = NewTransform("kept");
    kept.SetLocalPosition({1, 0, 0});
    kept.SetParent(&parent, true);
    ExpectNear(kept.Position(), {1, 0, 0});
    // The parent doubles everything below it, so the local scale must have been halved to keep
    // this at 1.
    ExpectNear(kept.WorldScale(), {1, 1, 1});
    ExpectNear(kept.Forward(), Z);

    Transform& moved = NewTransform("moved");
    moved.SetLocalPosition({1, 0, 0});
    moved.SetParent(&parent);
    ExpectNear(moved.LocalPosition(), {1, 0, 0});
    // The local values stayed, so the point is doubled to (2, 0, 0), turned to (0, 0, -2) and
    // moved up by 10.
    ExpectNear(moved.Position(), {0, 10, -2});
    // Detaching without the flag keeps the local values as well, which now count as world values.
    moved.SetParent(nullptr);
    ExpectNear(moved.Position(), {1, 0, 0});
    ASSERT_EQ(parent.Children().size(), 1u);
    EXPECT_EQ(parent.Children()[0], &kept);
}

TEST_F(TransformTest, ParentingUnderItselfOrADescendantThrows) {
    Transform& root = NewTransform("root");
    Transform& child = NewTransform("child");
    child.SetParent(&root);
    // Either call would close a loop in the parent chain. Both must throw before changing
    // anything, which the null parent below confirms.
    EXPECT_THROW(root.SetParent(&child), std::invalid_argument);
    EXPECT_THROW(root.SetParent(&root), std::invalid_argument);
    EXPECT_EQ(root.Parent(), nullptr);
}

}  // namespace
}  // namespace coretest

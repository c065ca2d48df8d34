#include "engine/render/frustum.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

TEST(FrustumTest, BoxesWhollyOutsideOnePlaneAreOutside) {
    // Looking down -z from the origin (GL eye space), 90 degrees wide, 1 ... 50 deep.
    const Frustum frustum(glm::perspective(glm::radians(90.0f), 1.0f, 1.0f, 50.0f));
    struct Case {
        Bounds box;
        bool overlaps;
    };
    const Case cases[] = {
        {{{-1, -1, -11}, {1, 1, -9}}, true},           // ahead
        {{{-1, -1, 9}, {1, 1, 11}}, false},            // behind
        {{{-1, -1, -0.8f}, {1, 1, -0.5f}}, false},     // before the near plane
        {{{-1, -1, -60}, {1, 1, -51}}, false},         // past the far plane
        {{{-1, -1, -51}, {1, 1, -49}}, true},          // across the far plane
        {{{12, -1, -11}, {14, 1, -9}}, false},         // right of the view
        {{{9, -1, -11}, {14, 1, -9}}, true},           // across its right side
        {{{-1, 12, -11}, {1, 14, -9}}, false},         // above it
        {{{-100, -100, -40}, {100, 100, -30}}, true},  // round the whole view
    };
    for (const Case& c : cases) {
        EXPECT_EQ(frustum.Overlaps(c.box), c.overlaps)
            << c.box.min.x << " " << c.box.min.y << " " << c.box.min.z;
    }
}

TEST(BoundsTest, ATransformedBoxHoldsEveryTurnedCorner) {
    const Bounds box{{0, 0, 0}, {2, 1, 1}};
    const Matrix4x4 quarterTurn = glm::rotate(glm::translate(Matrix4x4(1.0f), Vector3(10, 0, 0)),
                                              glm::radians(90.0f), Vector3(0, 1, 0));
    const Bounds turned = box.Transformed(quarterTurn);
    EXPECT_NEAR(turned.min.x, 10, 1e-5);
    EXPECT_NEAR(turned.max.x, 11, 1e-5);
    EXPECT_NEAR(turned.min.z, -2, 1e-5);
    EXPECT_NEAR(turned.max.z, 0, 1e-5);
    EXPECT_NEAR(turned.Center().y, 0.5f, 1e-5);
}

}  // namespace
}  // namespace engine

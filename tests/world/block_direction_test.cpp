/*
 * Checks that the ways of turning a block agree: by angle, by cube side, by integer or float
 * vector and by vertex. Single cases pin the expected turns, and a sweep over directions and sides
 * compares the results with each other. A value outside the four directions takes part in the
 * sweep and must act like Forward.
 */
#include "world/block_direction.h"

#include <gtest/gtest.h>

#include "engine/core/math.h"
#include "world/cube_side.h"
#include "world/vector3i.h"

namespace voxisle {
namespace {

using Utils = BlockDirectionUtils;

constexpr BlockDirection NOT_A_DIRECTION = static_cast<BlockDirection>(7);
constexpr BlockDirection DIRECTIONS[] = {BlockDirection::Forward, BlockDirection::Backward,
                                         BlockDirection::Right, BlockDirection::Left,
                                         NOT_A_DIRECTION};
constexpr CubeSide SIDES[] = {CubeSide::Front, CubeSide::Back, CubeSide::Right,
                              CubeSide::Left,  CubeSide::Top,  CubeSide::Bottom};

// Gives the sweep a reference normal that does not pass through the code under test. The zero
// after the switch is reached only by a value that names no side.
Vector3i Normal(CubeSide side) {
    switch (side) {
        case CubeSide::Front:
            return Vector3i::forward;
        case CubeSide::Back:
            return Vector3i::back;
        case CubeSide::Right:
            return Vector3i::right;
        case CubeSide::Left:
            return Vector3i::left;
        case CubeSide::Top:
            return Vector3i::up;
        case CubeSide::Bottom:
            return Vector3i::down;
    }
    return Vector3i::zero;
}

TEST(BlockDirection, AnglesCountQuarterTurnsNotEnumerationValues) {
    EXPECT_EQ(Utils::Angle(BlockDirection::Forward), 0);
    EXPECT_EQ(Utils::Angle(BlockDirection::Right), 1);
    EXPECT_EQ(Utils::Angle(BlockDirection::Backward), 2);
    EXPECT_EQ(Utils::Angle(BlockDirection::Left), 3);
    EXPECT_EQ(Utils::Angle(NOT_A_DIRECTION), 0);

    // Angles outside 0 to 3 give Forward and do not wrap: -1 yields Forward, although one quarter
    // turn back from Forward is Left.
    const std::pair<int, BlockDirection> fromAngle[] = {
        {0, BlockDirection::Forward}, {1, BlockDirection::Right},   {2, BlockDirection::Backward},
        {3, BlockDirection::Left},    {4, BlockDirection::Forward}, {-1, BlockDirection::Forward},
    };
    for (const auto& [angle, dir] : fromAngle) EXPECT_EQ(Utils::CreateFromAngle(angle), dir);

    // Rotation does wrap, on the angle: Left is 3, and 3 + 1 = 4 comes round to 0, Forward.
    // Likewise Backward with 5 is 2 + 5 = 7, which leaves 3, Left; a turn of -1 from Forward also
    // ends at 3.
    EXPECT_EQ(Utils::RotateBlockDirection(BlockDirection::Left, 1), BlockDirection::Forward);
    EXPECT_EQ(Utils::RotateBlockDirection(BlockDirection::Right, 2), BlockDirection::Left);
    EXPECT_EQ(Utils::RotateBlockDirection(BlockDirection::Forward, -1), BlockDirection::Left);
    EXPECT_EQ(Utils::RotateBlockDirection(BlockDirection::Backward, 5), BlockDirection::Left);
}

TEST(BlockDirection, TurnedSidesKeepTheirNormalsAndFaceCentres) {
    // Sides around the vertical axis add up as angles do: Left is 3, turned by Backward's 2 makes
    // 5, which wraps to 1, Right. Top stays Top in any direction.
    EXPECT_EQ(Utils::TransformCubeSide(CubeSide::Front, BlockDirection::Right), CubeSide::Right);
    EXPECT_EQ(Utils::TransformCubeSide(CubeSide::Left, BlockDirection::Backward), CubeSide::Right);
    EXPECT_EQ(Utils::TransformCubeSide(CubeSide::Back, BlockDirection::Left), CubeSide::Right);
    EXPECT_EQ(Utils::TransformCubeSide(CubeSide::Top, BlockDirection::Right), CubeSide::Top);

    // A builder turns a face's side, its normal and its vertices separately: all three must agree.
    const engine::Vector3 centre(0.5f, 0.5f, 0.5f);
    for (BlockDirection dir : DIRECTIONS) {
        for (CubeSide side : SIDES) {
            SCOPED_TRACE(testing::Message()
                         << "side " << static_cast<int>(side) << " dir " << static_cast<int>(dir));
            const CubeSide turned = Utils::TransformCubeSide(side, dir);
            const Vector3i normal = Utils::TransformVector(Normal(side), dir);
            EXPECT_EQ(normal, Normal(turned));
            EXPECT_EQ(Utils::TransformVector(engine::Vector3(Normal(side)), dir),
                      engine::Vector3(normal));
            // For the right side this is (1, 0.5, 0.5); turned to Right it must land on the back
            // face, (0.5, 0.5, 0). Turning about the cell's centre rather than its corner is what
            // keeps it on a face.
            const engine::Vector3 faceCentre = centre + 0.5f * engine::Vector3(Normal(side));
            EXPECT_EQ(Utils::TransformBlockVertex(faceCentre, dir),
                      centre + 0.5f * engine::Vector3(normal));
        }
    }
}

TEST(BlockDirection, BlockVerticesStayInTheUnitCell) {
    // Here x, 1 - x, z and 1 - z all differ, so a swapped or mirrored axis shows. Backward gives
    // (1 - x, y, 1 - z), Right gives (z, y, 1 - x) and Left gives (1 - z, y, x).
    const engine::Vector3 p(0.25f, 0.2f, 1.0f);
    EXPECT_EQ(Utils::TransformBlockVertex(p, BlockDirection::Forward), p);
    EXPECT_EQ(Utils::TransformBlockVertex(p, BlockDirection::Backward),
              engine::Vector3(0.75f, 0.2f, 0.0f));
    EXPECT_EQ(Utils::TransformBlockVertex(p, BlockDirection::Right),
              engine::Vector3(1.0f, 0.2f, 0.75f));
    EXPECT_EQ(Utils::TransformBlockVertex(p, BlockDirection::Left),
              engine::Vector3(0.0f, 0.2f, 0.25f));
    EXPECT_EQ(Utils::TransformBlockVertex(p, NOT_A_DIRECTION), p);
}

}  // namespace
}  // namespace voxisle

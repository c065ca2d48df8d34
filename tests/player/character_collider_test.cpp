// The capsule's moves: push-outs deepest first, the step-up, the floor it records, boxes that
// swallow its axis, and the walls and floor at the map's edges.

#include "player/character_collider.h"

#include <gtest/gtest.h>

#include <cmath>

#include "blocks/door_block.h"
#include "player/box_collision.h"
#include "player/contact.h"
#include "player/map_character_collision.h"
#include "player_world.h"

namespace voxisle {
namespace {

bool IsFinite(engine::Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

TEST(CharacterColliderTest, SettlingOntoAFloorPushesStraightUpAndRecordsIt) {
    test::PlayerWorld world;
    world.Set({5, 9, 5}, "Rock");
    CharacterCollider* body = world.Capsule({5.5f, 10, 5.5f});
    body->Move({0, -0.1f, 0});
    EXPECT_NEAR(body->GetPosition().y, 10, 1e-5f);
    EXPECT_FLOAT_EQ(body->GetPosition().x, 5.5f);
    EXPECT_EQ(body->groundNormal, engine::Vector3(0, 1, 0));
    EXPECT_TRUE(body->IsGrounded());
    // The push-out may end a rounding error above the start: that is no upward speed.
    EXPECT_LE(body->velocity.y, 0);
    EXPECT_GT(body->velocity.y, -1e-5f);
}

TEST(CharacterColliderTest, FeetExactlyOnAFloorFindNoContactUntilGravityMovesThem) {
    test::PlayerWorld world;
    world.Set({5, 9, 5}, "Rock");
    CharacterCollider* body = world.Capsule({5.5f, 10, 5.5f});
    body->Move({0, 0, 0});
    EXPECT_FALSE(body->IsGrounded());
    body->Move({0, -0.01f, 0});
    EXPECT_TRUE(body->IsGrounded());
}

TEST(CharacterColliderTest, AHalfStepLiftsAndAFullBlockStops) {
    test::PlayerWorld world;
    world.Floor(10, 0, 12);
    world.Set({6, 10, 5}, "Stairs", BlockDirection::Left);  // the upper step on its +x half
    CharacterCollider* body = world.Capsule({5.5f, 10, 5.5f});
    // Into the stair from -x: its lower step is 0.5 above the feet, so the capsule climbs.
    for (int i = 0; i < 6; ++i) {
        const float before = body->GetPosition().y;
        body->Move({0.1f, -0.01f, 0});
        // Lifted by a step, the move asked to go down: no speed either way, not a fall.
        if (body->GetPosition().y > before + 0.1f) {
            EXPECT_EQ(body->velocity.y, 0);
        }
    }
    EXPECT_NEAR(body->GetPosition().y, 10.5f, 1e-4f);
    EXPECT_GT(body->GetPosition().x, 6.0f);

    CharacterCollider* other = world.Capsule({5.5f, 10, 8.5f});
    world.Set({6, 10, 8}, "Rock");
    for (int i = 0; i < 6; ++i) other->Move({0.1f, -0.01f, 0});
    EXPECT_NEAR(other->GetPosition().x, 5.7f, 1e-4f);  // against the face at x 6
    EXPECT_NEAR(other->GetPosition().y, 10, 1e-4f);
}

TEST(CharacterColliderTest, ACornerOfTwoWallsAndTheFloorIsResolvedInThreePasses) {
    test::PlayerWorld world;
    world.Floor(10, 0, 12);
    for (int y = 10; y < 13; ++y) {
        world.Set({6, y, 5}, "Rock");
        world.Set({5, y, 6}, "Rock");
        world.Set({6, y, 6}, "Rock");
    }
    CharacterCollider* body = world.Capsule({5.6f, 10, 5.65f});
    body->Move({0.15f, -0.05f, 0.1f});
    const engine::Vector3 p = body->GetPosition();
    EXPECT_NEAR(p.x, 5.7f, 1e-4f);
    EXPECT_NEAR(p.z, 5.7f, 1e-4f);
    EXPECT_NEAR(p.y, 10, 1e-4f);
    EXPECT_TRUE(body->IsGrounded());
}

TEST(CharacterColliderTest, AnAxisInsideABoxIsPushedOutThroughItsNearestFace) {
    // A contact of length zero would have no normal: the capsule would stay or go NaN.
    const Contact inside =
        BoxCollision::GetContactBoxPoint({0, 0, 0}, {1, 1, 0.1f}, {0.5f, 0.5f, 0.07f});
    EXPECT_TRUE(inside.inside);
    EXPECT_EQ(inside.outward, engine::Vector3(0, 0, 1));
    EXPECT_LT(inside.sqrDistance(), 0);

    test::PlayerWorld world;
    world.Floor(10, 0, 12);
    world.Edit({5, 10, 5}, "Door");  // the closed slab z 5.906 ... 6
    CharacterCollider* body = world.Capsule({5.5f, 10, 5.97f});
    body->Move({0, -0.01f, 0});
    const engine::Vector3 p = body->GetPosition();
    ASSERT_TRUE(IsFinite(p));
    EXPECT_NEAR(p.z, 6.3f, 1e-4f);  // out through the slab's thin side, a radius beyond it
    EXPECT_NEAR(p.y, 10, 1e-4f);
}

TEST(CharacterColliderTest, ALongFallIntoTheFloorComesBackOnTop) {
    test::PlayerWorld world;
    world.Floor(10, 0, 12);
    CharacterCollider* body = world.Capsule({5.5f, 10.2f, 5.5f});
    body->Move({0, -0.6f, 0});  // the bottom sphere's centre ends inside the floor
    EXPECT_NEAR(body->GetPosition().y, 10, 1e-4f);
    EXPECT_TRUE(body->IsGrounded());
}

TEST(CharacterColliderTest, TheMapsEdgesAreWallsAndItsBottomAFloor) {
    test::PlayerWorld world;
    CharacterCollider* body = world.Capsule({0.5f, 0.2f, 0.5f});
    for (int i = 0; i < 20; ++i) body->Move({-0.1f, -0.1f, -0.1f});
    const engine::Vector3 p = body->GetPosition();
    EXPECT_NEAR(p.x, 0.3f, 1e-4f);
    EXPECT_NEAR(p.z, 0.3f, 1e-4f);
    EXPECT_NEAR(p.y, 0, 1e-4f);
    EXPECT_TRUE(body->IsGrounded());
    CharacterCollider* far = world.Capsule({Map::X_SIZE - 0.5f, 100, Map::Z_SIZE - 0.5f});
    for (int i = 0; i < 10; ++i) far->Move({0.1f, 0, 0.1f});
    EXPECT_NEAR(far->GetPosition().x, Map::X_SIZE - 0.3f, 1e-3f);
    EXPECT_NEAR(far->GetPosition().z, Map::Z_SIZE - 0.3f, 1e-3f);
}

TEST(CharacterColliderTest, AMoveThatIsNotFiniteMovesNothing) {
    test::PlayerWorld world;
    CharacterCollider* body = world.Capsule({5.5f, 20, 5.5f});
    body->Move({NAN, 0, 0});
    EXPECT_EQ(body->GetPosition(), engine::Vector3(5.5f, 20, 5.5f));
    EXPECT_EQ(body->velocity, engine::Vector3(0.0f));
}

TEST(ContactTest, ACellExactlyAtTheRadiusDoesNotTouch) {
    test::PlayerWorld world;
    CharacterCollider* body = world.Capsule({5.7f, 10, 5.5f});  // 0.3 from the face x = 6
    EXPECT_FALSE(BoxCollision::GetContactBlockCharacter(Vector3i(6, 10, 5), *body).has_value());
    body->SetPosition({5.71f, 10, 5.5f});
    EXPECT_TRUE(BoxCollision::GetContactBlockCharacter(Vector3i(6, 10, 5), *body).has_value());
}

TEST(ContactTest, NearTiesGoToTheContactHigherOnTheAxis) {
    const Contact low({1, 0, 0}, {0, 0, 0}), high({1, 1, 0}, {0, 1, 0});
    EXPECT_EQ(Contact::ClosestToLine(low, high).characterPoint.y, 1);
    EXPECT_EQ(Contact::ClosestToLine(high, low).characterPoint.y, 1);
    const Contact nearer({0.5f, 0, 0}, {0, 0, 0});
    EXPECT_EQ(Contact::ClosestToLine(high, nearer).blockPoint, nearer.blockPoint);
}

TEST(ContactTest, TheFloorPointStaysRealAtTheSpheresRim) {
    test::PlayerWorld world;
    CharacterCollider* body = world.Capsule({5.5f, 10, 5.5f});
    // A point a hair outside the bottom sphere's reach: the root is clamped, not NaN.
    const engine::Vector3 floor = MapCharacterCollision::GetFloorY(*body, {5.8000001f, 9, 5.5f});
    EXPECT_TRUE(std::isfinite(floor.y));
    EXPECT_NEAR(floor.y, 10.3f, 1e-4f);
}

}  // namespace
}  // namespace voxisle

// The pieces of a removed block: thrown out of its cell, stopped by solid cells, shrinking away,
// and drawn as one small cube each, a sub-mesh per material.

#include "player/block_pieces.h"

#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "player_world.h"
#include "world/face.h"

namespace voxisle {
namespace {

// The rect spans 0.5 to 0.625 in x; the piece checks below rely on these numbers.
Face TestFace(engine::Material* material) {
    Face face;
    face.material = material;
    face.rect = {0.5f, 0.25f, 0.125f, 0.125f};
    return face;
}

TEST(BlockPiecesTest, PiecesFlyUpOutOfTheCellThenRestOnTheFloorAndGoAtTheirLifetime) {
    test::PlayerWorld world;
    world.Floor(10, 0, 20);  // the floor's top at y 10
    engine::Material material;
    BlockPieces pieces;
    pieces.Throw({10, 10, 10}, {0, 0, -1}, TestFace(&material), {200, 30, 0, 255}, 7);
    ASSERT_EQ(pieces.All().size(), static_cast<std::size_t>(BlockPieces::PER_BLOCK));
    for (const BlockPiece& piece : pieces.All()) {
        EXPECT_GT(piece.velocity.y, 0) << "thrown upwards";
        EXPECT_LT(piece.velocity.z, 0) << "towards the player";
        EXPECT_EQ(piece.light, (engine::Color32{200, 30, 0, 255}));
        // Each shows a quarter-sized square inside the face's atlas cell.
        EXPECT_GE(piece.uv.x, 0.5f);
        EXPECT_LE(piece.uv.XMax(), 0.625f + 1e-6f);
        // A quarter of the cell's width: 0.125 / 4 = 0.03125.
        EXPECT_FLOAT_EQ(piece.uv.width, 0.125f / 4);
    }
    const float dt = 1.0f / 60;
    float age = 0;
    // Stops at nine tenths of the lifetime, late enough for the pieces to have landed and early
    // enough that none has expired.
    for (; age < BlockPieces::LIFETIME * 0.9f; age += dt) pieces.Step(dt, world.map);
    ASSERT_EQ(pieces.All().size(), static_cast<std::size_t>(BlockPieces::PER_BLOCK));
    for (const BlockPiece& piece : pieces.All()) {
        // The position is a piece's centre, so at rest it lies half a piece above the floor's top.
        EXPECT_NEAR(piece.position.y, 10 + BlockPieces::SIZE / 2, 1e-4f) << "rests on the floor";
        EXPECT_EQ(piece.velocity, engine::Vector3(0.0f));
    }
    // The extra dt carries the age past the lifetime even if the summed steps were rounded.
    pieces.Step(BlockPieces::LIFETIME * 0.1f + dt, world.map);
    EXPECT_TRUE(pieces.Empty());
}

// The scale holds at 1 until half the lifetime, then falls in a straight line: at three quarters
// it is (1 - 0.75) / 0.5 = 0.5. Past the end it is held at 0, where the line alone would give -2
// at twice the lifetime.
TEST(BlockPiecesTest, PiecesShrinkInTheSecondHalfOfTheirLife) {
    struct Case {
        float age, scale;
    };
    const float life = BlockPieces::LIFETIME;
    for (const Case c : {Case{0, 1}, Case{life * 0.5f, 1}, Case{life * 0.75f, 0.5f}, Case{life, 0},
                         Case{life * 2, 0}}) {
        EXPECT_NEAR(BlockPieces::Scale(c.age), c.scale, 1e-5f) << "age " << c.age;
    }
}

TEST(BlockPiecesTest, ManyRemovesKeepTheNewestPiecesUpToTheCap) {
    engine::Material material;
    BlockPieces pieces;
    for (std::uint32_t i = 0; i < 40; ++i) {
        pieces.Throw({static_cast<int>(i), 10, 0}, {0, 0, 0}, TestFace(&material), {}, i);
    }
    ASSERT_EQ(pieces.All().size(), static_cast<std::size_t>(BlockPieces::MAX_PIECES));
    // Counts eight pieces to a throw: the newest MAX_PIECES then come from the last MAX_PIECES / 8
    // throws, the earliest of them at x = 40 - MAX_PIECES / 8. New pieces join at the back and the
    // oldest leave from the front.
    EXPECT_GE(pieces.All().front().position.x, 40.0f - BlockPieces::MAX_PIECES / 8.0f);
    EXPECT_GE(pieces.All().back().position.x, 39.0f);
}

TEST(BlockPiecesTest, TheMeshHoldsACubePerPieceAndASubMeshPerMaterial) {
    engine::Material stone, glass;
    BlockPieces pieces;
    pieces.Throw({0, 10, 0}, {0, 0, 0}, TestFace(&stone), {10, 20, 0, 255}, 1);
    pieces.Throw({4, 10, 0}, {0, 0, 0}, TestFace(&glass), {10, 20, 0, 255}, 2);
    pieces.Throw({8, 10, 0}, {0, 0, 0}, TestFace(&stone), {10, 20, 0, 255}, 3);
    engine::Mesh mesh;
    std::vector<engine::Material*> materials;
    pieces.Fill(mesh, materials);
    const int count = 3 * BlockPieces::PER_BLOCK;
    // Each cube has 6 faces with 4 vertices of their own, 24 in all, and 2 triangles a face, which
    // makes 36 indices.
    EXPECT_EQ(mesh.VertexCount(), 24 * count);
    // Materials keep the order of their first use, and the third throw joins the first in the
    // stone sub-mesh.
    ASSERT_EQ(materials, (std::vector<engine::Material*>{&stone, &glass}));
    EXPECT_EQ(mesh.IndexCount(0), 36 * 2 * BlockPieces::PER_BLOCK);
    EXPECT_EQ(mesh.IndexCount(1), 36 * BlockPieces::PER_BLOCK);
    EXPECT_EQ(mesh.Colors32().front(), (engine::Color32{10, 20, 0, 255}));
    EXPECT_GT(mesh.GetBounds().max.x - mesh.GetBounds().min.x, 8.0f)
        << "pieces of all three cells, in world units";

    // With every piece expired, Fill must empty a mesh and a material list still holding the last
    // result. Step accepts a null map here.
    pieces.Step(BlockPieces::LIFETIME, nullptr);
    pieces.Fill(mesh, materials);
    EXPECT_EQ(mesh.VertexCount(), 0);
    EXPECT_TRUE(materials.empty());
}

}  // namespace
}  // namespace voxisle

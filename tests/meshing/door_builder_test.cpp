/*
 * Checks the mesh of a door two cells high: the main, lower part draws the whole slab and the
 * upper part draws nothing. The direction it was placed in, the open bit and the right-hand bit
 * share the cell's data and together decide the final facing and whether the picture is mirrored.
 * Tests set these bits, mesh the cell and measure the slab; others go from either part to the main
 * one and build the preview.
 */
#include "meshing/door_builder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "blocks/door_block.h"
#include "support/kind_world.h"

namespace voxisle {
namespace {

using engine::Vector3;

struct DoorWorld : test::KindWorld<DoorBlock> {
    const Vector3i main{8, 8, 8};

    DoorWorld() : KindWorld("Door", 40, &test::TestMaterials::opaque) {}
    // A door whose two parts are in place, as placing it leaves them.
    void Place(DataBlock mainPart) {
        Put(main, mainPart);
        // The upper cell holds the plain kind without the main-part bit, which is what tells the
        // two parts apart.
        Put(main + Vector3i::up, kind);
    }
};

struct DoorCase {
    BlockDirection placed;
    bool open, rightHand;
    BlockDirection facing;  // the way the slab ends up facing
    bool mirrored;          // the inverse texture table
};

class DoorTest : public testing::TestWithParam<DoorCase> {};

TEST_P(DoorTest, MainPartDrawsTheTurnedSlabAndTheUpperPartNothing) {
    DoorWorld w;
    DataBlock cell = w.kind.Create(GetParam().placed);
    EXPECT_EQ(cell.data, static_cast<int>(GetParam().placed));
    cell.SetBit(DoorBlock::MAIN_PART_MASK, true);
    cell.SetBit(DoorBlock::DOOR_STATE_MASK, GetParam().open);
    cell.SetBit(DoorBlock::RIGHT_HAND_MASK, GetParam().rightHand);
    w.Place(cell);
    EXPECT_EQ(DoorBlock::GetFinalBlockDirection(cell), GetParam().facing);

    EXPECT_TRUE(test::BuildCell(*w.world.map, w.main + Vector3i::up).vertices.empty());
    const ChunkMeshBuilder builder = test::BuildCell(*w.world.map, w.main);
    ASSERT_EQ(builder.vertices.size(), 24u);
    ASSERT_EQ(builder.topology.size(), 1u);
    EXPECT_EQ(builder.topology[0].type, BlockTopologyType::Vertex);
    EXPECT_EQ(builder.topology[0].vertexCount, 24);
    EXPECT_EQ(builder.indices[static_cast<std::size_t>(w.kind.face->materialID)].size(), 36u);

    // The bounds start inside out, so the first vertex sets both ends; positions are taken
    // relative to the main cell.
    Vector3 lo(1e9f), hi(-1e9f);
    for (Vector3 v : builder.vertices) {
        lo = glm::min(lo, v - Vector3(w.main));
        hi = glm::max(hi, v - Vector3(w.main));
    }
    EXPECT_NEAR(hi.y, 2, 0.003f);  // reaches through the upper part's cell
    // The slab's front side, turned: it lies against that side of the cell.
    const Vector3 front = BlockDirectionUtils::TransformVector(Vector3(0, 0, 1), GetParam().facing);
    EXPECT_EQ(builder.normals[0], front);
    // The slab is thin along the axis it faces: x for left and right, otherwise z. Facing the
    // positive way it fills 1 - depth to 1, else 0 to depth.
    const int thin = front.x != 0 ? 0 : 2;
    const float depth = DoorBlock::box.size().z;
    const bool positive = front[thin] > 0;
    EXPECT_NEAR(lo[thin], positive ? 1 - depth : 0, 0.002f);
    EXPECT_NEAR(hi[thin], positive ? 1 : depth, 0.002f);

    const engine::Rect rect = test::FaceRect(40);
    EXPECT_EQ(builder.texCoords[0].x, GetParam().mirrored ? rect.XMax() : rect.XMin());
}

// Opening turns the door by a quarter, one way for a left-hand door (Backward to Left) and the
// other way for a right-hand one (Backward to Right). The picture is mirrored exactly when open
// and rightHand differ, so an open right-hand door shows it plain again.
INSTANTIATE_TEST_SUITE_P(
    StatesAndHands, DoorTest,
    testing::Values(DoorCase{BlockDirection::Forward, false, false, BlockDirection::Forward, false},
                    DoorCase{BlockDirection::Backward, false, false, BlockDirection::Backward,
                             false},
                    DoorCase{BlockDirection::Backward, true, false, BlockDirection::Left, true},
                    DoorCase{BlockDirection::Backward, true, true, BlockDirection::Right, false},
                    DoorCase{BlockDirection::Right, false, true, BlockDirection::Right, true},
                    DoorCase{BlockDirection::Left, true, false, BlockDirection::Forward, true}));

TEST(DoorBlockTest, EitherPartLeadsToTheMainPart) {
    DoorWorld w;
    DataBlock mainPart = w.kind.Create(BlockDirection::Right);
    mainPart.SetBit(DoorBlock::MAIN_PART_MASK, true);
    w.Place(mainPart);

    // GetMainPart updates both arguments in place: pos moves down to the main cell and cell
    // becomes the main part's data. The second call therefore starts from the main part.
    Vector3i pos = w.main + Vector3i::up;
    DataBlock cell = w.world.map->GetBlock(pos);
    EXPECT_EQ(DoorBlock::GetMainPart(cell, pos), mainPart);
    EXPECT_EQ(cell, mainPart);
    EXPECT_EQ(pos, w.main);
    EXPECT_EQ(DoorBlock::GetMainPart(cell, pos), mainPart);  // already there: unchanged
    EXPECT_EQ(pos, w.main);
    // The value of the direction combined with the main-part bit.
    EXPECT_EQ(mainPart.data, 6);
}

TEST(DoorBlockTest, PreviewIsTheClosedSlab) {
    DoorWorld w;
    const ChunkMeshBuilder preview = w.kind.Build();
    ASSERT_EQ(preview.vertices.size(), 24u);
    // Vertex 0 belongs to the front side, and texture corner 4 is the first of the second side,
    // the back.
    EXPECT_EQ(preview.normals[0], Vector3(0, 0, 1));
    EXPECT_EQ(preview.texCoords[4].x, test::FaceRect(40).XMax());  // the back shows it mirrored
}

}  // namespace
}  // namespace voxisle

/*
 * Checks which sides of a cube are drawn, where they lie and which picture they show. The fixture
 * registers several cube kinds that differ in type, material or the directed flag; tests place
 * them in the map, mesh single cells and compare the recorded side types with an expected list. A
 * side goes missing when an opaque cube covers it or when it would be the underside of the world.
 * Further cases cover turned cubes and previews built without a chunk.
 */
#include "meshing/cube_builder.h"

#include <gtest/gtest.h>

#include <vector>

#include "blocks/cube_family_block.h"
#include "support/test_faces.h"
#include "support/test_world.h"

namespace voxisle {
namespace {

using engine::Vector2;

// Cubes inside chunk (1, 1, 1), away from the world's floor and edges.
constexpr Vector3i AT{40, 40, 40};

class CubeBuilderTest : public testing::Test {
protected:
    test::TestWorld world;
    test::TestMaterials materials;
    CubeBlock stone, glass, turned;
    BedrockBlock bedrock;
    GroundBlockNew groundNew;

    CubeBuilderTest() {
        test::SetFaces(stone, &materials.opaque);
        test::SetFaces(glass, &materials.seeThrough);
        test::SetFaces(turned, &materials.opaque);
        test::SetFaces(bedrock, &materials.opaque);
        test::SetFaces(groundNew, &materials.opaque);
        turned.directed = true;
        // Glass and water from the shared test world are listed too, because this set is the only
        // one registered here and a test places both.
        set = BlockSet("Cubes",
                       {&stone, &glass, &turned, &bedrock, &groundNew, &world.glass, &world.water});
        MapManager::instance()->SetBlockSet({&set});
    }

    std::vector<BlockTopologyType> SidesOf(Vector3i pos) const {
        return test::TopologyTypesOf(*world.map, pos);
    }

    BlockSet set;
};

// Listed in the order the builder emits sides, which is also the numeric order of CubeSide; the
// expected lists rely on it. K is the back because B is taken by the bottom.
constexpr BlockTopologyType F = BlockTopologyType::FrontFace, K = BlockTopologyType::BackFace,
                            R = BlockTopologyType::RightFace, L = BlockTopologyType::LeftFace,
                            T = BlockTopologyType::TopFace, B = BlockTopologyType::BottomFace;

// The atlas cell a drawn side shows, told by its first texture corner (xMin, yMin).
int CellShownOn(const ChunkMeshBuilder& builder, CubeSide side) {
    // Entry k owns texture corners 4k to 4k + 3, which holds because a cube records one entry per
    // drawn side; the third entry starts at 8, for example. Hidden sides take no room, so the
    // entry is searched for by type.
    for (std::size_t k = 0; k < builder.topology.size(); ++k) {
        if (builder.topology[k].type != static_cast<BlockTopologyType>(side)) continue;
        const Vector2 corner = builder.texCoords[4 * k];
        for (int cell = 0; cell < 64; ++cell) {
            const engine::Rect rect = test::FaceRect(cell);
            // Suits upright pictures only. A turned top starts at another corner, so its test
            // compares texture corners directly.
            if (corner == Vector2(rect.XMin(), rect.YMin())) return cell;
        }
    }
    // The side was not drawn, or its first corner matches none of the 64 cells tried.
    return -1;
}

TEST_F(CubeBuilderTest, LoneCubeDrawsAllSixSidesInOrder) {
    world.map->SetBlock(AT, &stone);
    const ChunkMeshBuilder builder = test::BuildCell(*world.map, AT);
    // Four vertices and six indices for each of the six sides.
    EXPECT_EQ(builder.vertices.size(), 24u);
    EXPECT_EQ(builder.normals.size(), 24u);
    EXPECT_EQ(builder.texCoords.size(), 24u);
    EXPECT_EQ(builder.indices[0].size(), 36u);
    EXPECT_EQ(SidesOf(AT), (std::vector{F, K, R, L, T, B}));
    for (const BlockTopology& entry : builder.topology)
        EXPECT_EQ(entry.pos, BlockPosition(8, 8, 8));
    for (int side = 0; side < 6; ++side) {
        EXPECT_EQ(CellShownOn(builder, static_cast<CubeSide>(side)), side);
    }
}

TEST_F(CubeBuilderTest, TheFloorOfTheWorldHasNoBottomSide) {
    world.map->SetBlock(40, 0, 40, &stone);
    EXPECT_EQ(SidesOf({40, 0, 40}), (std::vector{F, K, R, L, T}));
    // The lowest layer of a higher chunk still shows its bottom over empty cells.
    world.map->SetBlock(40, 32, 40, &stone);
    // Height 32 is layer 0 within its chunk, so the rule must look at the height in the world and
    // not at the position inside the chunk.
    EXPECT_EQ(SidesOf({40, 32, 40}), (std::vector{F, K, R, L, T, B}));
}

TEST_F(CubeBuilderTest, OpaqueNeighboursHideTheSideBetweenThem) {
    world.map->SetBlock(AT, &stone);
    world.map->SetBlock(AT + Vector3i::right, &bedrock);
    world.map->SetBlock(AT + Vector3i::up, &groundNew);
    EXPECT_EQ(SidesOf(AT), (std::vector{F, K, L, B}));
    EXPECT_EQ(SidesOf(AT + Vector3i::right), (std::vector{F, K, R, T, B}));
}

TEST_F(CubeBuilderTest, OnlyTheOpaqueCubeDrawsTheSideItSharesWithASeeThroughOne) {
    world.map->SetBlock(AT, &stone);
    world.map->SetBlock(AT + Vector3i::forward, &glass);
    EXPECT_EQ(SidesOf(AT), (std::vector{F, K, R, L, T, B}));
    // The glass leaves out its back, so a single surface fills the boundary; the stone keeps its
    // front, which can be seen through the glass.
    EXPECT_EQ(SidesOf(AT + Vector3i::forward), (std::vector{F, R, L, T, B}));
}

TEST_F(CubeBuilderTest, SeeThroughCubesSideBySideBothDrawTheirSharedSide) {
    world.map->SetBlock(AT, &glass);
    world.map->SetBlock(AT + Vector3i::left, &glass);
    EXPECT_EQ(SidesOf(AT).size(), 6u);
    EXPECT_EQ(SidesOf(AT + Vector3i::left).size(), 6u);
}

TEST_F(CubeBuilderTest, KindsThatLetLightThroughLeaveTheSideVisible) {
    world.map->SetBlock(AT, &stone);
    world.map->SetBlock(AT + Vector3i::back, &world.glass);
    world.map->SetBlock(AT + Vector3i::down, &world.water);
    EXPECT_EQ(SidesOf(AT), (std::vector{F, K, R, L, T, B}));
}

TEST_F(CubeBuilderTest, ChunkBordersReachIntoTheNeighbourOrSeeEmptiness) {
    const Vector3i edge{63, 40, 40};  // the +x face of chunk (1, 1, 1)
    world.map->SetBlock(edge, &stone);
    // Guards the first half of the test: the neighbour chunk must be absent, and its cells then
    // count as empty.
    ASSERT_EQ(world.map->GetChunk(2, 1, 1), nullptr);
    EXPECT_EQ(SidesOf(edge), (std::vector{F, K, R, L, T, B}));
    world.map->SetBlock(edge + Vector3i::right, &stone);  // creates chunk (2, 1, 1)
    EXPECT_EQ(SidesOf(edge), (std::vector{F, K, L, T, B}));
    EXPECT_EQ(SidesOf(edge + Vector3i::right), (std::vector{F, K, R, T, B}));
}

TEST_F(CubeBuilderTest, TurnedCubeShowsItsTurnedFacesButKeepsItsCorners) {
    world.map->SetBlock(AT, stone.Create(BlockDirection::Forward));
    const ChunkMeshBuilder plain = test::BuildCell(*world.map, AT);
    world.map->SetBlock(AT, turned.Create(BlockDirection::Right));
    const ChunkMeshBuilder builder = test::BuildCell(*world.map, AT);
    EXPECT_EQ(builder.vertices, plain.vertices);
    EXPECT_EQ(builder.normals, plain.normals);
    EXPECT_EQ(CellShownOn(builder, CubeSide::Front), 3);  // left
    EXPECT_EQ(CellShownOn(builder, CubeSide::Back), 2);   // right
    EXPECT_EQ(CellShownOn(builder, CubeSide::Right), 0);  // front
    EXPECT_EQ(CellShownOn(builder, CubeSide::Left), 1);   // back
    const engine::Rect top = test::FaceRect(4);
    // The top is the fifth side, so its corners start at 4 * 4 = 16. The corner (xMin, yMin),
    // where an unturned top begins, has moved to second place: the picture is turned within the
    // side.
    EXPECT_EQ(builder.texCoords[16], Vector2(top.XMax(), top.YMin()));  // the top, turned
    EXPECT_EQ(builder.texCoords[17], Vector2(top.XMin(), top.YMin()));
}

TEST_F(CubeBuilderTest, UndirectedCubeIgnoresDirectionBits) {
    world.map->SetBlock(AT, DataBlock(&stone, std::uint8_t{0}));
    const ChunkMeshBuilder plain = test::BuildCell(*world.map, AT);
    // Direction bits stored on a kind that is not directed must leave the mesh as it is.
    world.map->SetBlock(AT, DataBlock(&stone, std::uint8_t{3}));
    const ChunkMeshBuilder withBits = test::BuildCell(*world.map, AT);
    EXPECT_EQ(withBits.vertices, plain.vertices);
    EXPECT_EQ(withBits.texCoords, plain.texCoords);
    EXPECT_EQ(withBits.indices[0], plain.indices[0]);
}

struct TurnedFaces {
    BlockDirection dir;
    // Indices into the array in the test: 0 front, 1 back, 2 right, 3 left.
    int front, back, right, left;  // the stored face (cell) on each world side
};

class CubeGetFaceTest : public CubeBuilderTest, public testing::WithParamInterface<TurnedFaces> {};

TEST_P(CubeGetFaceTest, TurnedBlockShowsTheInverseTurnOfItsFaces) {
    const TurnedFaces t = GetParam();
    // These are the addresses of the stored faces, so the checks show that GetFace returns a
    // pointer to the block's own face and not to an equal copy.
    const Face* faces[4] = {&*turned.front, &*turned.back, &*turned.right, &*turned.left};
    EXPECT_EQ(CubeBuilder::GetFace(turned, t.dir, CubeSide::Front), faces[t.front]);
    EXPECT_EQ(CubeBuilder::GetFace(turned, t.dir, CubeSide::Back), faces[t.back]);
    EXPECT_EQ(CubeBuilder::GetFace(turned, t.dir, CubeSide::Right), faces[t.right]);
    EXPECT_EQ(CubeBuilder::GetFace(turned, t.dir, CubeSide::Left), faces[t.left]);
    // A turn about the vertical axis leaves top and bottom where they are, so no other face takes
    // their place and the answer is null.
    EXPECT_EQ(CubeBuilder::GetFace(turned, t.dir, CubeSide::Top), nullptr);
    EXPECT_EQ(CubeBuilder::GetFace(turned, t.dir, CubeSide::Bottom), nullptr);
}

// With Right, the world's right side shows stored face 0, because the front has moved there, and
// the front side shows the left face, 3. The rows for Right and Left undo each other.
INSTANTIATE_TEST_SUITE_P(Directions, CubeGetFaceTest,
                         testing::Values(TurnedFaces{BlockDirection::Forward, 0, 1, 2, 3},
                                         TurnedFaces{BlockDirection::Backward, 1, 0, 3, 2},
                                         TurnedFaces{BlockDirection::Right, 3, 2, 0, 1},
                                         TurnedFaces{BlockDirection::Left, 2, 3, 1, 0}));

TEST_F(CubeBuilderTest, PreviewHoldsAllSixSidesAtTheOrigin) {
    // The casts give the braced list one element type; with three different pointer types the loop
    // would not compile.
    for (const CubeFamilyBlock* cube :
         {static_cast<CubeFamilyBlock*>(&stone), static_cast<CubeFamilyBlock*>(&bedrock),
          static_cast<CubeFamilyBlock*>(&groundNew)}) {
        const ChunkMeshBuilder preview = cube->Build();
        EXPECT_EQ(preview.chunk, nullptr);
        EXPECT_EQ(preview.vertices.size(), 24u);
        ASSERT_EQ(preview.topology.size(), 6u);
        for (int side = 0; side < 6; ++side) {
            EXPECT_EQ(preview.topology[side].type, static_cast<BlockTopologyType>(side));
            EXPECT_EQ(preview.topology[side].pos, BlockPosition::zero);
            EXPECT_EQ(CellShownOn(preview, static_cast<CubeSide>(side)), side);
        }
    }
}

}  // namespace
}  // namespace voxisle

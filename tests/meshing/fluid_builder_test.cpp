#include "meshing/fluid_builder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blocks/fluid_block.h"
#include "support/kind_world.h"

namespace voxisle {
namespace {

using Sides = std::vector<BlockTopologyType>;
constexpr BlockTopologyType F = BlockTopologyType::FrontFace, B = BlockTopologyType::BackFace,
                            R = BlockTopologyType::RightFace, L = BlockTopologyType::LeftFace,
                            T = BlockTopologyType::TopFace, D = BlockTopologyType::BottomFace;

Sides SidesOf(const ChunkMeshBuilder& builder) {
    Sides sides;
    for (const BlockTopology& entry : builder.topology) sides.push_back(entry.type);
    return sides;
}

struct FluidWorld : test::KindWorld<FluidBlock> {
    FluidWorld() : KindWorld("Lava", 7, &test::TestMaterials::seeThrough) {}
};

struct NeighborCase {
    const char* name;
    Vector3i offset;
    int kind;  // 0 stone, 1 glass, 2 another fluid (not the same kind), 3 the same fluid
    Sides expected;
};

class FluidNeighborTest : public testing::TestWithParam<NeighborCase> {};

// A fluid hides its sides against fluids and opaque cells, except that its surface shows under
// anything that is not a fluid.
TEST_P(FluidNeighborTest, HidesSidesAgainstFluidsAndWalls) {
    FluidWorld w;
    const Vector3i at{40, 40, 40};
    const Block* kinds[] = {&w.world.stone, &w.world.glass, &w.world.water, &w.kind};
    w.Put(at, w.kind);
    w.Put(at + GetParam().offset, *kinds[GetParam().kind]);
    const ChunkMeshBuilder builder = test::BuildCell(*w.world.map, at);
    EXPECT_EQ(SidesOf(builder), GetParam().expected);
    EXPECT_EQ(builder.vertices.size(), 4 * GetParam().expected.size());
}

INSTANTIATE_TEST_SUITE_P(
    Neighbors, FluidNeighborTest,
    testing::Values(NeighborCase{"StoneAbove", Vector3i::up, 0, {F, B, R, L, T, D}},
                    NeighborCase{"StoneBelow", Vector3i::down, 0, {F, B, R, L, T}},
                    NeighborCase{"StoneRight", Vector3i::right, 0, {F, B, L, T, D}},
                    NeighborCase{"GlassInFront", Vector3i::forward, 1, {F, B, R, L, T, D}},
                    NeighborCase{"OtherFluidBehind", Vector3i::back, 2, {F, R, L, T, D}},
                    NeighborCase{"SameFluidAbove", Vector3i::up, 3, {F, B, R, L, D}}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST(FluidBuilderTest, FluidAmongFluidsEmitsNothing) {
    FluidWorld w;
    const Vector3i at{40, 40, 40};
    w.Put(at, w.kind);
    for (Vector3i step : Vector3i::directions) w.Put(at + step, w.world.water);
    EXPECT_TRUE(test::BuildCell(*w.world.map, at).vertices.empty());
}

// Across a chunk border the neighbour is read in the next chunk; a missing chunk and the space
// below the world read as empty, so those sides show.
TEST(FluidBuilderTest, ReadsNeighboursAcrossChunkBordersAndBelowTheWorld) {
    FluidWorld w;
    const Vector3i edge{31, 0, 5};  // right side on the border of chunk (0, 0, 0), on the floor
    w.Put(edge, w.kind);
    for (Vector3i step : {Vector3i::left, Vector3i::back, Vector3i::forward, Vector3i::up}) {
        w.Put(edge + step, w.world.stone);
    }
    ASSERT_EQ(w.world.map->GetChunk(1, 0, 0), nullptr);
    EXPECT_EQ(SidesOf(test::BuildCell(*w.world.map, edge)), (Sides{R, T, D}));

    w.Put(edge + Vector3i::right, w.world.water);
    EXPECT_EQ(SidesOf(test::BuildCell(*w.world.map, edge)), (Sides{T, D}));
}

TEST(FluidBuilderTest, PreviewHasAllSixSides) {
    FluidWorld w;
    const ChunkMeshBuilder preview = w.kind.Build();
    EXPECT_EQ(SidesOf(preview), (Sides{F, B, R, L, T, D}));
    EXPECT_EQ(preview.indices[static_cast<std::size_t>(w.kind.face->materialID)].size(), 36u);
}

}  // namespace
}  // namespace voxisle

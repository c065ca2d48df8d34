/*
 * Tests how far direct sun gets down a column. A SunRay holds two heights: the lowest cell above
 * the first opaque or fluid cell, and the lowest cell of the fluid that starts there, equal to the
 * first when there is no fluid. Zero in the second means the walk is unfinished and has to go on
 * in the chunk below. The same walk is checked over the whole map, for one column, chunk by chunk,
 * and over bit masks against cells.
 */
#include "lighting/direct_sun_computer.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "support/test_world.h"

namespace voxisle {
namespace {

// The values index the arrays of blocks in the tests below, so the order here and there must
// agree.
enum Kind { EMPTY, STONE, GLASS, WATER };

// Column (100, 200) holds the runs of the case, each `count` cells of a kind going down from
// `top`; the rest of the world is empty.
struct Cells {
    int top, count;
    Kind kind;
};

TEST(DirectSunComputerTest, TheWalkStopsAtTheSkyAndAtTheEndOfTheFluidBelowIt) {
    struct Case {
        const char* what;
        std::vector<Cells> runs;
        SunRay expected;
    };
    // Six cells of water from 40 down fill 40 ... 35, hence {41, 35}: 41 is the last cell above
    // the surface and 35 the last one of water. Stone at 40 gives 41 twice.
    const Case cases[] = {
        {"nothing in the column", {}, {0, 0}},
        {"an opaque cell", {{40, 1, STONE}}, {41, 41}},
        {"see-through cells let the sun on", {{60, 3, GLASS}, {40, 1, STONE}}, {41, 41}},
        {"fluid on stone", {{40, 6, WATER}, {34, 1, STONE}}, {41, 35}},
        {"fluid over air ends at the air", {{40, 6, WATER}, {20, 1, STONE}}, {41, 35}},
        {"fluid over glass ends at the glass", {{40, 6, WATER}, {34, 1, GLASS}}, {41, 35}},
        {"fluid across a chunk border", {{33, 6, WATER}, {27, 1, STONE}}, {34, 28}},
        {"the surface at a chunk's bottom", {{32, 1, WATER}, {31, 1, STONE}}, {33, 32}},
        {"fluid to the bottom of the world is unfinished", {{10, 11, WATER}}, {11, 0}},
        {"the first stopping cell counts", {{200, 1, STONE}, {40, 1, STONE}}, {201, 201}},
        {"opaque under a see-through top layer", {{255, 1, GLASS}, {0, 1, STONE}}, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestWorld world;
        const Block* kinds[] = {nullptr, &world.stone, &world.glass, &world.water};
        // The eight chunks of the stack, 8 * 32 = 256 cells high, are created up front, so the
        // gaps between runs are empty cells of existing chunks.
        for (int cy = 0; cy < 8; ++cy) world.map->GetChunkInstance(100 >> 5, cy, 200 >> 5);
        for (const Cells& run : c.runs) {
            for (int y = run.top; y > run.top - run.count; --y) {
                world.map->SetBlock(100, y, 200, kinds[run.kind]);
            }
        }
        DirectSunLightmap& lightmap = *DirectSunLightmap::instance();
        DirectSunComputer::ComputeDirectSun(*world.map, lightmap);
        EXPECT_EQ(lightmap.GetRay(100, 200), c.expected);
        EXPECT_EQ(lightmap.GetRay(101, 200), SunRay());  // its neighbour stays open
        // No case expects (7, 7), so the check after the recomputation passes only if the new ray
        // was written back as well as returned.
        lightmap.SetRay(100, 200, SunRay(7, 7));
        EXPECT_EQ(DirectSunComputer::RecomputeDirectSun(*world.map, lightmap, 100, 200),
                  c.expected);
        EXPECT_EQ(lightmap.GetRay(100, 200), c.expected);
    }
}

TEST(DirectSunComputerTest, AWalkGoesOnInTheChunkBelowOnlyWhileUnfinished) {
    test::TestWorld world;
    Chunk& upper = *world.map->GetChunkInstance(0, 1, 0);
    Chunk& lower = *world.map->GetChunkInstance(0, 0, 0);
    upper.SetBlock(0, 0, 0, DataBlock(&world.water));  // world y 32
    lower.SetBlock(0, 31, 0, DataBlock(&world.water));
    lower.SetBlock(0, 30, 0, DataBlock(&world.stone));
    const int top = BlockPosition::ToIndex(0, 31, 0);
    // The upper chunk ends in water at y 32, so the surface is known, 33, but not the bottom.
    // Passing that ray on lets the lower chunk add its water at 31 and stop at the stone at 30.
    const SunRay unfinished = DirectSunComputer::ComputeSunRay(SunRay(), 32, upper, top);
    EXPECT_EQ(unfinished, SunRay(33, 0));
    EXPECT_EQ(DirectSunComputer::ComputeSunRay(unfinished, 0, lower, top), SunRay(33, 31));
    // A finished column is left alone by the chunks further down.
    DirectSunLightmap::ChunkRays rays{};
    // Both heights are set, so the water and stone in this column of the lower chunk must not
    // change them.
    rays[0] = SunRay(90, 80);
    DirectSunComputer::ComputeDirectSun(rays, lower);
    EXPECT_EQ(rays[0], SunRay(90, 80));
}

// Columns of random runs of empty, stone, glass and water cells, each walked from the top of the
// chunk both ways, from an open sky and from under a fluid surface above the chunk.
TEST(DirectSunComputerTest, TheWalkOverMasksEndsWhereTheWalkOverCellsDoes) {
    test::TestWorld world;
    Chunk& chunk = *world.map->GetChunkInstance(2, 3, 1);
    const DataBlock kinds[] = {DataBlock(), DataBlock(&world.stone), DataBlock(&world.glass),
                               DataBlock(&world.water)};
    std::mt19937 rng(5);
    for (int column = 0; column < 1024; ++column) {
        DataBlock kind;
        for (int y = Chunk::Y_MAX; y >= 0; --y) {
            // A kind carries on downwards until it is redrawn. One cell in 6 redraws and one
            // redraw in 4 repeats the kind, so runs average 8 cells, long enough for fluid to
            // cross much of a chunk.
            if (rng() % 6 == 0) kind = kinds[rng() % 4];
            chunk.SetBlock(BlockIndex::ToXYZ(column, y), kind);
        }
    }
    const int wY = 3 * Chunk::Y_SIZE;
    const Chunk::LightMasks& masks = chunk.GetLightMasks();
    // The chunk spans y 96 ... 127. The second ray has its surface at 136 and no bottom yet, so
    // that walk starts inside fluid.
    for (const SunRay above : {SunRay(), SunRay(wY + 40, 0)}) {
        for (int column = 0; column < 1024; ++column) {
            const ColumnLight& m = masks[static_cast<std::size_t>(column)];
            ASSERT_EQ(DirectSunComputer::ComputeSunRay(above, wY, m.stops, m.fluid),
                      DirectSunComputer::ComputeSunRay(above, wY, chunk,
                                                       BlockIndex::ToXYZ(column, Chunk::Y_MAX)))
                << "column " << column << " under ray " << above.ray;
        }
    }
}

}  // namespace
}  // namespace voxisle

/*
 * Checks the vertex colours of a chunk, which carry sunlight in red and glow in green. The tests
 * climb from the table of sampled cells, through averages and single cells, to the four corners of
 * a face and at last the colour list for a chunk's topology. Tests that write blocks or light do
 * so through a fresh LightFixture, whose world starts in direct sun; where they want sky levels of
 * their own they darken the columns first. Expected values follow from level * 17, averaged over
 * four cells, or three where a corner is shut.
 */
#include "lighting/chunk_light_builder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <vector>

#include "lighting/direct_sun_lightmap.h"
#include "meshing/box_builder.h"
#include "meshing/chunk_mesh_builder.h"
#include "support/test_light.h"
#include "support/test_world.h"

namespace voxisle {
namespace {

using engine::Color32;
using Rgba = std::array<int, 4>;  // a colour as gtest prints it

// Widens the channels to int, since gtest would print 8-bit values as characters.
Rgba ToRgba(Color32 c) { return {c.r, c.g, c.b, c.a}; }

std::vector<Rgba> ToRgba(const std::vector<Color32>& colors) {
    std::vector<Rgba> result;
    for (Color32 c : colors) result.push_back(ToRgba(c));
    return result;
}

constexpr CubeSide SIDES[] = {CubeSide::Front, CubeSide::Back, CubeSide::Right,
                              CubeSide::Left,  CubeSide::Top,  CubeSide::Bottom};

// The light maps and map of a test world, read the way the chunk renderer hands them over.
struct LightFixture {
    // Members are built in the order they are declared, so the world exists before sun and glow
    // are fetched, and it is destroyed after them.
    test::TestWorld world;
    const SunLightmap& sun = *SunLightmap::instance();
    GlowLightmap& glow = *GlowLightmap::instance();

    // The four corner colours of one side of the block at pos.
    std::vector<Rgba> Face(CubeSide side, Vector3i pos) const {
        std::vector<Color32> colors(4);
        // BuildFaceLight writes from index on and moves it past the four corners, so that one call
        // can follow another over the same vector.
        int index = 0;
        ChunkLightBuilder::BuildFaceLight(colors, index, side, pos, *world.map, sun, glow);
        EXPECT_EQ(index, 4);
        return ToRgba(colors);
    }
};

// Each pair is the sun and glow value of one corner, in vertex order. Blue is 0 and alpha 255, as
// averaged corners come out; the flat colour of a single cell has alpha 0 and cannot be written
// this way.
std::vector<Rgba> Corners(std::array<int, 2> v0, std::array<int, 2> v1, std::array<int, 2> v2,
                          std::array<int, 2> v3) {
    return {{v0[0], v0[1], 0, 255},
            {v1[0], v1[1], 0, 255},
            {v2[0], v2[1], 0, 255},
            {v3[0], v3[1], 0, 255}};
}

TEST(ChunkLightBuilderTest, PointsAreTheFrontLayerTurnedToEachSide) {
    // Nine offsets per side, listed in the order of the CubeSide values. Index 4 is the cell
    // straight in front of the face, the odd indices share an edge with it and 0, 2, 6 and 8 are
    // the diagonals. The tests below depend on this numbering when they place walls and light by
    // index.
    const std::array<std::array<Vector3i, 9>, 6> expected{{
        {{{1, -1, 1},
          {1, 0, 1},
          {1, 1, 1},
          {0, -1, 1},
          {0, 0, 1},
          {0, 1, 1},
          {-1, -1, 1},
          {-1, 0, 1},
          {-1, 1, 1}}},
        {{{-1, -1, -1},
          {-1, 0, -1},
          {-1, 1, -1},
          {0, -1, -1},
          {0, 0, -1},
          {0, 1, -1},
          {1, -1, -1},
          {1, 0, -1},
          {1, 1, -1}}},
        {{{1, -1, -1},
          {1, 0, -1},
          {1, 1, -1},
          {1, -1, 0},
          {1, 0, 0},
          {1, 1, 0},
          {1, -1, 1},
          {1, 0, 1},
          {1, 1, 1}}},
        {{{-1, -1, 1},
          {-1, 0, 1},
          {-1, 1, 1},
          {-1, -1, 0},
          {-1, 0, 0},
          {-1, 1, 0},
          {-1, -1, -1},
          {-1, 0, -1},
          {-1, 1, -1}}},
        {{{1, 1, 1},
          {1, 1, 0},
          {1, 1, -1},
          {0, 1, 1},
          {0, 1, 0},
          {0, 1, -1},
          {-1, 1, 1},
          {-1, 1, 0},
          {-1, 1, -1}}},
        {{{1, -1, -1},
          {1, -1, 0},
          {1, -1, 1},
          {0, -1, -1},
          {0, -1, 0},
          {0, -1, 1},
          {-1, -1, -1},
          {-1, -1, 0},
          {-1, -1, 1}}},
    }};
    for (CubeSide side : SIDES) {
        const auto s = static_cast<std::size_t>(side);
        SCOPED_TRACE(s);
        EXPECT_EQ(ChunkLightBuilder::points[s], expected[s]);
        EXPECT_EQ(ChunkLightBuilder::CreateFacePoints(side), expected[s]);
        EXPECT_EQ(ChunkLightBuilder::points[s][4], CubeSides::directions[s]);
    }
}

// Each corner averages the four cells around the matching corner of the quad the face emitter
// draws, so the colours land on the right vertices.
TEST(ChunkLightBuilderTest, EachCornerSamplesTheCellsAroundTheQuadsCorner) {
    // Row k lists the point indices that vertex k averages: the front cell 4, two edge cells and
    // the diagonal between them.
    const std::array<std::array<std::size_t, 4>, 4> samples{
        {{0, 1, 3, 4}, {1, 2, 4, 5}, {4, 5, 7, 8}, {3, 4, 6, 7}}};
    const Vector3i pos(5, 5, 5);
    for (CubeSide side : SIDES) {
        SCOPED_TRACE(static_cast<int>(side));
        ChunkMeshBuilder builder;
        BoxBuilder::BuildFace(builder, side, engine::Rect{}, -1, BlockPosition(5, 5, 5));
        ASSERT_EQ(builder.vertices.size(), 4u);
        const auto& p = ChunkLightBuilder::points[static_cast<std::size_t>(side)];
        for (std::size_t k = 0; k < 4; ++k) {
            // For the top of block (5, 5, 5), vertex 0 has to be (6, 6, 6). Its samples are the
            // cells (6, 6, 6), (6, 6, 5), (5, 6, 6) and (5, 6, 5), which meet at that point, so
            // each d is 0 or 1 on every axis.
            const Vector3i corner = Vector3i::Round(builder.vertices[k]);
            for (std::size_t i : samples[k]) {
                // A cell c covers [c, c + 1] on every axis; the corner must be one of its corners.
                const Vector3i cell = pos + p[i];
                const Vector3i d = corner - cell;
                EXPECT_TRUE(d.x >= 0 && d.x <= 1 && d.y >= 0 && d.y <= 1 && d.z >= 0 && d.z <= 1)
                    << "vertex " << k << " and sample " << i;
            }
        }
    }
}

TEST(ChunkLightBuilderTest, AveragesCutTowardZeroAndAreOpaque) {
    const Color32 a{255, 0, 7, 0}, b{0, 255, 0, 0}, c{85, 16, 0, 255}, d{1, 2, 0, 0};
    // Red adds up to 255 + 0 + 85 + 1 = 341, and 341 / 4 is cut to 85; green is 273 / 4, cut to
    // 68. Blue is dropped even where an input has some, and alpha is 255 whatever the inputs hold.
    EXPECT_EQ(ToRgba(ChunkLightBuilder::Average(a, b, c, d)), (Rgba{85, 68, 0, 255}));
    EXPECT_EQ(ToRgba(ChunkLightBuilder::Average(a, b, c)), (Rgba{113, 90, 0, 255}));
    // Four times 255 is 1020, so the sum has to be kept in something wider than a byte.
    EXPECT_EQ(ToRgba(ChunkLightBuilder::Average(a, a, a, a)), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(ToRgba(ChunkLightBuilder::Average(d, d, b)), (Rgba{0, 86, 0, 255}));
}

TEST(ChunkLightBuilderTest, LightColorIsBothLevelsTimesSeventeen) {
    struct Case {
        const char* what;
        Vector3i pos;
        SunRay ray;
        int sky, glow;
        Rgba expected;
    };
    // Levels run from 0 to 15, and 15 * 17 = 255 fills the channel. Sky 10 and glow 4 give 170 and
    // 68; the 187 behind fluid is level 11. The alpha stays 0 because nothing is averaged here.
    const Case cases[] = {
        {"full direct sun", {40, 50, 40}, {0, 0}, 0, 0, {255, 0, 0, 0}},
        {"sky 10 and glow 4", {40, 50, 40}, {256, 256}, 10, 4, {170, 68, 0, 0}},
        {"glow alone", {40, 50, 40}, {256, 256}, 0, 15, {0, 255, 0, 0}},
        {"sun through fluid", {40, 50, 40}, {52, 40}, 0, 1, {187, 17, 0, 0}},
        {"dark", {40, 50, 40}, {256, 256}, 0, 0, {0, 0, 0, 0}},
        {"below the map", {40, -1, 40}, {0, 0}, 0, 0, {0, 0, 0, 0}},
        {"above the map", {40, 256, 40}, {0, 0}, 0, 0, {0, 0, 0, 0}},
        {"west of the map", {-1, 50, 40}, {0, 0}, 0, 0, {0, 0, 0, 0}},
        {"east of the map", {1024, 50, 40}, {0, 0}, 0, 0, {0, 0, 0, 0}},
        {"south of the map", {40, 50, -1}, {0, 0}, 0, 0, {0, 0, 0, 0}},
        {"north of the map", {40, 50, 1024}, {0, 0}, 0, 0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world for each case, because most cases use the same column and would otherwise
        // find the ray and light of the one before.
        LightFixture f;
        // Cells off the map have nowhere to store a ray or a level, so only the reading is tested
        // for them.
        if (WorldPosition::Check(c.pos)) {
            DirectSunLightmap::instance()->SetRay(c.pos.x, c.pos.z, c.ray);
            if (c.sky > 0) test::SetSkyLight(c.pos, c.sky);
            f.glow.SetLight(c.pos, static_cast<std::uint8_t>(c.glow));
        }
        EXPECT_EQ(ToRgba(ChunkLightBuilder::GetLightColor(f.sun, f.glow, c.pos)), c.expected);
    }
}

// The top face of one block, with the nine cells of the layer above it given by point index.
TEST(ChunkLightBuilderTest, CornersAverageTheLayerInFrontOfTheFace) {
    // The values index the kinds array further down, so both must keep the same order. AIR has to
    // stay 0, because OPEN is zero-filled and stands for nine cells of air.
    enum Kind { AIR, STONE, GLASS, WATER, LAMP };
    struct Case {
        const char* what;
        std::array<Kind, 9> kinds;
        std::array<int, 9> sky, glow;
        std::vector<Rgba> expected;
    };
    constexpr std::array<Kind, 9> OPEN{};
    constexpr std::array<int, 9> NONE{};
    constexpr std::array<int, 9> FULL{15, 15, 15, 15, 15, 15, 15, 15, 15};
    // A different level at each index gives the four corners different sums, so a wrong or swapped
    // sample changes a result.
    constexpr std::array<int, 9> RISING{1, 2, 3, 4, 5, 6, 7, 8, 9};
    // With levels 1 to 9, open corner 0 takes indices 0, 1, 3 and 4: (1 + 2 + 4 + 5) * 17 / 4 =
    // 51. With both its edge cells shut the diagonal is left out: (2 + 4 + 5) * 17 / 3 = 62.
    // Between two dark stone walls only the front cell gives light, so 255 / 3 = 85; behind glass
    // or water the lit diagonal counts as well, so 510 / 4 = 127.
    const Case cases[] = {
        {"daylight all round", OPEN, FULL, NONE, Corners({255, 0}, {255, 0}, {255, 0}, {255, 0})},
        {"inner corner between two stone walls",
         {AIR, STONE, AIR, STONE, AIR, AIR, AIR, AIR, AIR},
         {15, 0, 15, 0, 15, 15, 15, 15, 15},
         NONE,
         Corners({85, 0}, {191, 0}, {255, 0}, {191, 0})},
        {"lamp walls close the corner too",
         {AIR, LAMP, AIR, LAMP, AIR, AIR, AIR, AIR, AIR},
         {15, 0, 15, 0, 15, 15, 15, 15, 15},
         NONE,
         Corners({85, 0}, {191, 0}, {255, 0}, {191, 0})},
        {"glass walls let the corner see the diagonal",
         {AIR, GLASS, AIR, GLASS, AIR, AIR, AIR, AIR, AIR},
         {15, 0, 15, 0, 15, 15, 15, 15, 15},
         NONE,
         Corners({127, 0}, {191, 0}, {255, 0}, {191, 0})},
        {"water walls are open",
         {AIR, WATER, AIR, WATER, AIR, AIR, AIR, AIR, AIR},
         {15, 0, 15, 0, 15, 15, 15, 15, 15},
         NONE,
         Corners({127, 0}, {191, 0}, {255, 0}, {191, 0})},
        {"one wall keeps four samples",
         {AIR, STONE, AIR, AIR, AIR, AIR, AIR, AIR, AIR},
         {15, 0, 15, 15, 15, 15, 15, 15, 15},
         NONE,
         Corners({191, 0}, {191, 0}, {255, 0}, {255, 0})},
        {"a stone diagonal counts while its edges are open",
         {STONE, AIR, AIR, AIR, AIR, AIR, AIR, AIR, AIR},
         {0, 15, 15, 15, 15, 15, 15, 15, 15},
         NONE,
         Corners({191, 0}, {255, 0}, {255, 0}, {255, 0})},
        {"each open corner averages its own four cells", OPEN, RISING, NONE,
         Corners({51, 0}, {68, 0}, {119, 0}, {102, 0})},
        {"each shut corner averages its own three cells",
         {AIR, STONE, AIR, STONE, AIR, STONE, AIR, STONE, AIR},
         RISING,
         NONE,
         Corners({62, 0}, {73, 0}, {107, 0}, {96, 0})},
        {"glow beside darkness",
         OPEN,
         NONE,
         {0, 0, 0, 0, 15, 0, 0, 0, 0},
         Corners({0, 63}, {0, 63}, {0, 63}, {0, 63})},
        {"sky and glow average apart",
         OPEN,
         RISING,
         {15, 14, 13, 12, 11, 10, 9, 8, 7},
         Corners({51, 221}, {68, 204}, {119, 153}, {102, 170})},
    };
    const Vector3i block(40, 50, 40);
    const auto& p = ChunkLightBuilder::points[static_cast<std::size_t>(CubeSide::Top)];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LightFixture f;
        const Block* kinds[] = {nullptr, &f.world.stone, &f.world.glass, &f.world.water,
                                &f.world.lamp};
        f.world.map->SetBlock(block, &f.world.stone);
        // The columns around the block must lose their direct sun first, or it would hide the
        // lower levels set below.
        test::DarkenSky(block - Vector3i::one, block + Vector3i::one);
        for (std::size_t i = 0; i < 9; ++i) {
            f.world.map->SetBlock(block + p[i], kinds[c.kinds[i]]);
            test::SetSkyLight(block + p[i], c.sky[i]);
            f.glow.SetLight(block + p[i], static_cast<std::uint8_t>(c.glow[i]));
        }
        EXPECT_EQ(f.Face(CubeSide::Top, block), c.expected);
    }
}

// Every side, inside a chunk and at chunk corners where the layer spreads over up to four
// chunks: the corners take the cells the points table names, whichever chunk holds them.
TEST(ChunkLightBuilderTest, EverySideSamplesItsLayerAcrossChunkBorders) {
    // Chunks are 32 cells wide, so 63 is the last cell of one and 64 the first of the next. The
    // first block lies inside a chunk, the next two touch a chunk's upper and lower corner, and
    // the last mixes both kinds of border.
    const Vector3i blocks[] = {{40, 50, 40}, {63, 63, 63}, {64, 64, 64}, {63, 32, 96}};
    for (bool shut : {false, true}) {
        for (Vector3i block : blocks) {
            for (CubeSide side : SIDES) {
                SCOPED_TRACE(block.ToString() + " side " + std::to_string(static_cast<int>(side)) +
                             (shut ? " shut" : ""));
                LightFixture f;
                const auto& p = ChunkLightBuilder::points[static_cast<std::size_t>(side)];
                test::DarkenSky(block - Vector3i::one, block + Vector3i::one);
                for (std::size_t i = 0; i < 9; ++i) {
                    // Odd indices are the four edge cells, so this shuts all four corners of the
                    // face at once.
                    if (shut && i % 2 == 1) f.world.map->SetBlock(block + p[i], &f.world.stone);
                    test::SetSkyLight(block + p[i], static_cast<int>(i) + 1);
                    f.glow.SetLight(block + p[i], static_cast<std::uint8_t>(15 - i));
                }
                // Light is placed by point index and not by world position, so one set of colours
                // must hold for all six sides. Glow falls from 15 as sky rises from 1: shut corner
                // 0 has glow (14 + 12 + 11) * 17 / 3, cut to 209.
                EXPECT_EQ(f.Face(side, block),
                          shut ? Corners({62, 209}, {73, 198}, {107, 164}, {96, 175})
                               : Corners({51, 221}, {68, 204}, {119, 153}, {102, 170}));
            }
        }
    }
}

// Cells off the map read dark and empty (so open) even where the sun would fill them.
TEST(ChunkLightBuilderTest, CellsOffTheMapAreDarkAndOpen) {
    struct Case {
        const char* what;
        Vector3i pos;
        CubeSide side;
        std::vector<Rgba> expected;
    };
    // A dark cell off the map still counts as a sample. Beside the west edge, corners 2 and 3 have
    // two lit cells of four: 510 / 4 = 127. In the corner of floor and west edge only the front
    // cell of corner 3 is lit, which gives 255 / 4 = 63; were the outside shut, it would be 255 /
    // 3 = 85.
    const Case cases[] = {
        {"left side on the west edge",
         {0, 10, 10},
         CubeSide::Left,
         Corners({0, 0}, {0, 0}, {0, 0}, {0, 0})},
        {"bottom on the floor",
         {10, 0, 10},
         CubeSide::Bottom,
         Corners({0, 0}, {0, 0}, {0, 0}, {0, 0})},
        {"top under the ceiling",
         {10, 255, 10},
         CubeSide::Top,
         Corners({0, 0}, {0, 0}, {0, 0}, {0, 0})},
        {"back on the south edge",
         {10, 10, 0},
         CubeSide::Back,
         Corners({0, 0}, {0, 0}, {0, 0}, {0, 0})},
        {"front on the north edge",
         {10, 10, 1023},
         CubeSide::Front,
         Corners({0, 0}, {0, 0}, {0, 0}, {0, 0})},
        {"front beside the west edge",
         {0, 10, 10},
         CubeSide::Front,
         Corners({255, 0}, {255, 0}, {127, 0}, {127, 0})},
        // Both edge cells of corner 3 are off the map, and open: it still averages four cells.
        {"front in the corner of floor and west edge",
         {0, 0, 10},
         CubeSide::Front,
         Corners({127, 0}, {255, 0}, {127, 0}, {63, 0})},
        {"top in the north-east corner",
         {1023, 10, 1023},
         CubeSide::Top,
         Corners({63, 0}, {127, 0}, {255, 0}, {127, 0})},
        {"a block off the map sees the cells on it",
         {-1, 10, 10},
         CubeSide::Front,
         Corners({127, 0}, {127, 0}, {0, 0}, {0, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LightFixture f;  // direct sun everywhere
        EXPECT_EQ(f.Face(c.side, c.pos), c.expected);
    }
}

// A literal reading of the rules through world positions, to hold the stepping against.
std::vector<Rgba> ReferenceFace(const LightFixture& f, CubeSide side, Vector3i pos) {
    // The points table and Average are shared with the builder, so a mistake in those would not
    // show here; the tests above hold them to literal values. Independent are the lookup of each
    // cell by its full world position and the choice between three and four samples.
    const auto& p = ChunkLightBuilder::points[static_cast<std::size_t>(side)];
    Color32 c[9];
    bool open[9];
    for (std::size_t i = 0; i < 9; ++i) {
        const Vector3i cell = pos + p[i];
        c[i] = {static_cast<std::uint8_t>(f.sun.GetLight(cell) * 17),
                static_cast<std::uint8_t>(f.glow.GetLight(cell) * 17), 0, 0};
        // Read from the block alone, not from its light: a dark cell can be open and a bright lamp
        // shut.
        open[i] = f.world.map->GetBlock(cell).IsAlpha();
    }
    using B = ChunkLightBuilder;
    // The diagonal is dropped only when both edge cells beside it are shut; one open edge is
    // enough to keep it. The edge pairs 3 and 1, 1 and 5, 5 and 7, 7 and 3 guard the diagonals 0,
    // 2, 8 and 6.
    return ToRgba(std::vector<Color32>{
        open[3] || open[1] ? B::Average(c[0], c[1], c[3], c[4]) : B::Average(c[1], c[3], c[4]),
        open[1] || open[5] ? B::Average(c[1], c[2], c[4], c[5]) : B::Average(c[1], c[4], c[5]),
        open[5] || open[7] ? B::Average(c[4], c[5], c[7], c[8]) : B::Average(c[4], c[5], c[7]),
        open[7] || open[3] ? B::Average(c[3], c[4], c[6], c[7]) : B::Average(c[3], c[4], c[7]),
    });
}

TEST(ChunkLightBuilderTest, RandomSurroundingsMatchTheRulesReadByWorldPosition) {
    LightFixture f;
    // The standard fixes the output of mt19937 for a given seed, and the values are reduced with %
    // instead of a distribution, whose results may differ between libraries. A failure therefore
    // comes back on every run.
    std::mt19937 rng(11);
    // Two empty entries among six keep a third of the cells as air, so open and shut corners both
    // turn up.
    const Block* kinds[] = {nullptr,        nullptr,        &f.world.stone,
                            &f.world.glass, &f.world.water, &f.world.lamp};
    // These are the map's edges and both sides of chunk borders. They give 6 * 5 * 4 = 120 blocks,
    // and with six sides 720 faces.
    const int xs[] = {0, 1, 31, 32, 1022, 1023}, ys[] = {0, 31, 32, 254, 255},
              zs[] = {0, 31, 32, 1023};
    std::vector<Vector3i> blocks;
    for (int x : xs)
        for (int y : ys)
            for (int z : zs) blocks.emplace_back(x, y, z);
    // The neighbourhoods overlap, as those of x = 0 and x = 1 do, so later blocks overwrite cells
    // of earlier ones. All writing is therefore finished before the first face is compared.
    for (Vector3i block : blocks) {
        for (int dz = -2; dz <= 2; ++dz) {
            for (int dx = -2; dx <= 2; ++dx) {
                const Vector3i column = block + Vector3i(dx, 0, dz);
                if (!DirectSunLightmap::Check(column.x, column.z)) continue;
                const int ray = static_cast<int>(rng() % 258);
                // The second value lies up to 7 below the first. The remainder by ray + 1 keeps it
                // from going negative: a ray of 0 gives 0 and a ray of 3 takes away at most 3.
                DirectSunLightmap::instance()->SetRay(
                    column.x, column.z, SunRay(ray, ray - static_cast<int>(rng() % 8) % (ray + 1)));
                for (int dy = -2; dy <= 2; ++dy) {
                    const Vector3i cell = column + Vector3i(0, dy, 0);
                    if (!WorldPosition::Check(cell)) continue;
                    f.world.map->SetBlock(cell, kinds[rng() % 6]);
                    auto offered = static_cast<std::uint8_t>(rng() % 17);
                    SunLightmap::instance()->SetMaxLight(WorldPosition::ToChunkAndBlockIndex(cell),
                                                         offered);
                    f.glow.SetLight(cell, static_cast<std::uint8_t>(rng() % 16));
                }
            }
        }
    }
    for (Vector3i block : blocks) {
        for (CubeSide side : SIDES) {
            SCOPED_TRACE(block.ToString() + " side " + std::to_string(static_cast<int>(side)));
            EXPECT_EQ(f.Face(side, block), ReferenceFace(f, side, block));
        }
    }
}

TEST(ChunkLightBuilderTest, BuildLightWalksTheTopologyInOrder) {
    LightFixture f;
    const Chunk& chunk = *f.world.map->GetChunkInstance(1, 1, 1);
    // World positions of what the topology names inside chunk (1, 1, 1), whose first cell is (32,
    // 32, 32): block (3, 4, 5) is model, and the right neighbour of block (31, 1, 1) is nextChunk.
    const Vector3i model(35, 36, 37), origin(32, 32, 32), nextChunk(64, 33, 33);
    // Reaches past x = 64 so that the column in the next chunk is dark as well.
    test::DarkenSky(origin, origin + Vector3i(40, 0, 40));
    test::SetSkyLight(model, 10);
    f.glow.SetLight(model, 4);
    test::SetSkyLight(model + Vector3i::up, 15);  // the only light above the model's top face
    test::SetSkyLight(origin, 3);
    test::SetSkyLight(nextChunk, 15);  // in front of the right face, in chunk (2, 1, 1)
    // Entries take vertices in list order: 24 for the model, 4 for its top face, 2 for the run and
    // 4 for the right face. That makes 34 of the 37 asked for. Models and runs repeat the colour
    // of their own cell, while faces average the layer in front of them.
    const BlockTopology topology[] = {
        {BlockPosition(3, 4, 5), BlockTopologyType::Model, 24},
        {BlockPosition(3, 4, 5), BlockTopologyType::TopFace, 9},  // a face's count is not read
        {BlockPosition(0, 0, 0), BlockTopologyType::Vertex, 2},
        {BlockPosition(31, 1, 1), CubeSide::Right},
    };
    const std::vector<Color32> colors = ChunkLightBuilder::BuildLight(topology, 37, chunk);

    std::vector<Rgba> expected(24, Rgba{170, 68, 0, 0});
    // One lit cell among the four samples of each corner gives 255 / 4, cut to 63. The model's own
    // sky and glow must not show up here, since the face looks only at the layer above.
    for (int k = 0; k < 4; ++k) expected.push_back({63, 0, 0, 255});
    expected.insert(expected.end(), 2, Rgba{51, 0, 0, 0});
    for (int k = 0; k < 4; ++k) expected.push_back({63, 0, 0, 255});
    expected.insert(expected.end(), 3, Rgba{0, 0, 0, 0});  // covered by no entry
    EXPECT_EQ(ToRgba(colors), expected);
}

TEST(ChunkLightBuilderTest, AnEmptyTopologyLeavesEveryColourZero) {
    LightFixture f;
    const Chunk& chunk = *f.world.map->GetChunkInstance(0, 0, 0);
    // Colours not covered by an entry keep alpha 0 too, unlike the opaque corners of a face.
    EXPECT_EQ(ToRgba(ChunkLightBuilder::BuildLight({}, 5, chunk)),
              std::vector<Rgba>(5, Rgba{0, 0, 0, 0}));
    EXPECT_TRUE(ChunkLightBuilder::BuildLight({}, 0, chunk).empty());
}

TEST(ChunkLightBuilderTest, ATopologyLongerThanTheVerticesIsRefused) {
    LightFixture f;
    const Chunk& chunk = *f.world.map->GetChunkInstance(0, 0, 0);
    const BlockTopology face[] = {{BlockPosition(1, 1, 1), CubeSide::Top}};
    const BlockTopology run[] = {{BlockPosition(1, 1, 1), BlockTopologyType::Vertex, 5}};
    // A face needs four vertices and the run asks for five, so each call is one vertex short; the
    // call with exactly five must still pass.
    EXPECT_THROW(ChunkLightBuilder::BuildLight(face, 3, chunk), std::out_of_range);
    EXPECT_THROW(ChunkLightBuilder::BuildLight(run, 4, chunk), std::out_of_range);
    EXPECT_EQ(ChunkLightBuilder::BuildLight(run, 5, chunk).size(), 5u);

    std::vector<Color32> colors(6);
    // From index 3 a face would fill 3 to 6, but 5 is the last colour. The index must still be 3
    // after the throw, so a refused face does not count as written.
    int index = 3;
    EXPECT_THROW(ChunkLightBuilder::BuildFaceLight(colors, index, CubeSide::Top, {1, 1, 1},
                                                   *f.world.map, f.sun, f.glow),
                 std::out_of_range);
    EXPECT_EQ(index, 3);
}

}  // namespace
}  // namespace voxisle

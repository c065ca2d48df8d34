#include "generation/island_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "edit/map_setup.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "generation/generation_seed.h"
#include "generator_world.h"
#include "lighting/glow_lightmap.h"
#include "lighting/light_point.h"
#include "lighting/sun_computer.h"
#include "lighting/sun_lightmap.h"
#include "support/test_light.h"
#include "world/map_utils.h"

namespace voxisle {
namespace {

using test::GeneratorWorld;

// What a column of the given height holds, cell by cell from y = 0.
TEST(IslandGeneratorTest, ColumnsAreLayeredByHeight) {
    GeneratorWorld w;
    struct Case {
        int height;
        std::vector<std::pair<int, const char*>> runs;  // (first y, block) up to the next run
        int top;                                        // the highest non-empty cell
    };
    // Height counts the land cells, so land ends at y = height - 1. Water fills what is left up to
    // y = 24: height 24 has one water cell on top, height 25 none. The column of height 50 ends at
    // y = 44, not 49, with rock from 42.
    const Case cases[] = {
        {0, {{0, Blocks::bedrock}, {1, Blocks::water}}, 24},
        {24, {{0, Blocks::bedrock}, {1, Blocks::sand}, {24, Blocks::water}}, 24},
        {25, {{0, Blocks::bedrock}, {1, Blocks::sand}}, 24},
        {30, {{0, Blocks::bedrock}, {1, Blocks::sand}, {26, Blocks::dirt}}, 29},
        {50, {{0, Blocks::bedrock}, {1, Blocks::sand}, {26, Blocks::dirt}, {42, Blocks::rock}}, 44},
    };
    int x = 3;
    for (const Case& c : cases) {
        w.island->GenerateColumn(w.map(), x, 7, c.height);
        EXPECT_EQ(MapUtils::GetMaxY(w.map(), x, 7), c.top) << c.height;
        for (std::size_t r = 0; r < c.runs.size(); ++r) {
            // A run reaches to the cell below the next run's start, and the last one to the top.
            // For height 30 sand covers y 1 ... 25 and dirt 26 ... 29.
            const int end = r + 1 < c.runs.size() ? c.runs[r + 1].first : c.top + 1;
            for (int y = c.runs[r].first; y < end; ++y) {
                EXPECT_EQ(w.map().GetBlock(x, y, 7).GetBlock(),
                          GeneratorWorld::Kind(c.runs[r].second))
                    << "height " << c.height << " y " << y;
            }
        }
        x += 40;  // a column in another chunk: the upper chunk appears only where land reaches it
    }
    // The columns stand at x = 3, 43, 83, 123 and 163. The first, of height 0, stays below y = 32,
    // so nothing may create the chunk above it; the last reaches y = 44 in chunk column 163 / 32 =
    // 5.
    EXPECT_EQ(w.map().GetChunk(0, 1, 0), nullptr);
    EXPECT_NE(w.map().GetChunk(ChunkPosition::ToIndex(163 / 32, 1, 0)), nullptr);
}

TEST(IslandGeneratorTest, WorldSizeChoices) {
    // Only 0 and 1 select the smaller sizes; 2 and the values outside the list, negative ones
    // included, give 2048.
    for (auto [choice, size] : {std::pair{0, 512}, {1, 1024}, {2, 2048}, {-1, 2048}, {7, 2048}}) {
        EXPECT_EQ(IslandGenerator::WorldSizeFor(choice), size) << choice;
    }
    GeneratorWorld w;
    w.island->SetWorldSize(1);
    EXPECT_EQ(w.island->WorldSize, 1024);
    EXPECT_EQ(w.island->sizeX, 1024);
    EXPECT_EQ(w.island->sizeZ, 1024);
}

TEST(IslandGeneratorTest, PlantsAreDrawnFromCumulativePercentages) {
    GeneratorWorld w;
    const Block* flower = GeneratorWorld::Kind(Blocks::flower);
    const Block* fungus = GeneratorWorld::Kind(Blocks::fungus);
    // Listed with the larger share first, so the check after Prepare shows that it sorts. Prepare
    // has to run again because GeneratorWorld called it with the shipped flora.
    w.island->flora = {{fungus, 20.0f}, {flower, 10.0f}};
    w.island->Prepare();
    ASSERT_EQ(w.island->flora[0].block, flower);  // sorted ascending
    struct Case {
        float r;
        const Block* plant;
    };
    // The shares stack up: a draw below 10 gives the flower, from 10 to below 30 (10 + 20) the
    // fungus, and from 30 on nothing. Each upper limit belongs to the next range.
    for (const Case& c : {Case{0.0f, flower}, Case{9.99f, flower}, Case{10.0f, fungus},
                          Case{29.9f, fungus}, Case{30.0f, nullptr}, Case{100.0f, nullptr}}) {
        EXPECT_EQ(RandomBlock::Pick(w.island->flora, c.r), c.plant) << c.r;
    }
    EXPECT_EQ(RandomBlock::Pick({}, 0.0f), nullptr);
}

// A lone dirt cell with open air above and a given sky level there.
TEST(IslandGeneratorTest, DirtTurnsToGrassWhereTheSkyLightReaches) {
    struct Case {
        int light;
        bool grass;
    };
    // The threshold is 5, so 4 and 5 stand on either side of it and 15 is full light.
    for (const Case& c : {Case{4, false}, Case{5, true}, Case{15, true}}) {
        GeneratorWorld w;
        w.island->flora = {};
        w.SetArea(16);
        const Vector3i cell{5, 30, 6};
        w.map().SetBlock(cell, w.island->dirt);
        // The order matters: light is computed for the map first, then the column is darkened, and
        // the level under test is set last so that nothing replaces it before the plants are
        // grown.
        MapSetup::ComputeLight();
        test::DarkenSky({5, 0, 6}, {5, 0, 6});
        // The level goes into the empty cell above, since that cell's light decides whether the
        // dirt turns.
        test::SetSkyLight(cell + Vector3i::up, c.light);
        w.island->GeneratePlants(w.map());
        EXPECT_EQ(w.map().GetBlock(cell).GetBlock(), c.grass ? w.island->grass : w.island->dirt)
            << c.light;
        EXPECT_TRUE(w.map().GetBlock(cell + Vector3i::up).IsEmpty());  // empty flora: no plants
    }
}

TEST(IslandGeneratorTest, OnlyExposedDirtGrowsGrassAndPlants) {
    GeneratorWorld w;
    // Prepare is not needed again: with a single entry the running total equals its own share of
    // 100.
    w.island->flora = {{GeneratorWorld::Kind(Blocks::flower), 100.0f}};
    w.SetArea(16);
    // Four dirt cells in a stack, of which only y = 29 has air above it. The one at 28 must stay
    // dirt, and the sand placed next must stay bare although it lies open.
    for (int y = 26; y < 30; ++y) w.map().SetBlock(2, y, 2, w.island->dirt);
    w.map().SetBlock(4, 20, 4, w.island->sand);
    MapSetup::ComputeLight();
    w.island->GeneratePlants(w.map());
    EXPECT_EQ(w.map().GetBlock(2, 29, 2).GetBlock(), w.island->grass);
    EXPECT_EQ(w.map().GetBlock(2, 30, 2).GetBlock(), GeneratorWorld::Kind(Blocks::flower));
    EXPECT_EQ(w.map().GetBlock(2, 28, 2).GetBlock(), w.island->dirt);
    EXPECT_TRUE(w.map().GetBlock(4, 21, 4).IsEmpty());
}

// The plants are drawn x outer, z inner, upwards, whatever order the pass walks the map in:
// cells in one chunk, in chunks side by side in x and in z, two in one column (in one chunk and
// on either side of a chunk layer's top), and one at a chunk's top under a missing chunk.
TEST(IslandGeneratorTest, PlantsAreDrawnColumnByColumnXOuter) {
    GeneratorWorld w;
    w.island->flora = {{GeneratorWorld::Kind(Blocks::flower), 30.0f},
                       {GeneratorWorld::Kind(Blocks::fungus), 30.0f}};
    w.SetArea(64);
    std::vector<Vector3i> exposed = {{5, 30, 40},  {6, 30, 3},   {5, 30, 3},   {31, 30, 10},
                                     {32, 30, 2},  {20, 10, 20}, {20, 20, 20}, {40, 31, 33},
                                     {40, 33, 33}, {45, 31, 10}, {63, 29, 63}, {0, 29, 0}};
    for (int i = 0; i < 16; ++i) exposed.push_back({(i * 37 + 3) % 64, 26 + i % 5, i * 23 % 64});
    for (const Vector3i& cell : exposed) w.map().SetBlock(cell, w.island->dirt);
    MapSetup::ComputeLight();
    ASSERT_EQ(w.map().GetChunk(ChunkPosition::ToIndex(45 / 32, 1, 10 / 32)), nullptr);
    engine::Random::InitState(11);
    w.island->GeneratePlants(w.map());

    std::sort(exposed.begin(), exposed.end(), [](Vector3i a, Vector3i b) {
        return std::tie(a.x, a.z, a.y) < std::tie(b.x, b.z, b.y);
    });
    engine::Random::InitState(11);
    for (const Vector3i& cell : exposed) {
        const Block* plant =
            RandomBlock::Pick(w.island->flora, engine::Random::Range(0.0f, 100.0f));
        EXPECT_EQ(w.map().GetBlock(cell).GetBlock(), w.island->grass)
            << cell.x << " " << cell.y << " " << cell.z;
        EXPECT_EQ(w.map().GetBlock(cell + Vector3i::up), DataBlock(plant))
            << cell.x << " " << cell.y << " " << cell.z;
    }
}

// The light here is computed rather than set by hand, so the test covers how leaves dim it: enough
// must remain beneath two layers for grass. The dirt under the trunk has wood directly above it
// and stays dirt.
TEST(IslandGeneratorTest, GrassGrowsUnderACanopyOfLeaves) {
    // Dirt at y = 29 over a 5 x 5 patch, under leaves two cells thick at y 33 ... 34 and, in the
    // middle, a trunk of wood from the ground to the leaves; the cells between stay empty.
    GeneratorWorld w;
    w.island->flora = {};
    w.SetArea(16);
    const Block* leaf = GeneratorWorld::Kind(Blocks::leaf);
    const Block* wood = GeneratorWorld::Kind(Blocks::wood);
    for (int x = 4; x <= 8; ++x) {
        for (int z = 4; z <= 8; ++z) {
            w.map().SetBlock(x, 29, z, w.island->dirt);
            for (int y = 33; y <= 34; ++y) w.map().SetBlock(x, y, z, leaf);
        }
    }
    for (int y = 30; y <= 32; ++y) w.map().SetBlock(6, y, 6, wood);
    MapSetup::ComputeLight();
    w.island->GeneratePlants(w.map());
    for (int x = 4; x <= 8; ++x) {
        for (int z = 4; z <= 8; ++z) {
            const bool underTrunk = x == 6 && z == 6;
            EXPECT_EQ(w.map().GetBlock(x, 29, z).GetBlock(),
                      underTrunk ? w.island->dirt : w.island->grass)
                << x << " " << z;
        }
    }
}

TEST(IslandGeneratorTest, GenerateFillsTheAreaAndLogsItsTime) {
    GeneratorWorld w;
    w.SetArea(64);
    // This block lies far outside the 64 x 64 area, so filling the area could not remove it; only
    // clearing the whole map does.
    w.map().SetBlock(500, 100, 500, w.island->rock);  // cleared first
    engine::Log::Capture capture;
    w.island->Generate(w.map());
    EXPECT_TRUE(w.map().GetBlock(500, 100, 500).IsEmpty());
    EXPECT_TRUE(capture.Contains("Generation time: "));
    for (int z = 0; z < 64; ++z) {
        for (int x = 0; x < 64; ++x) {
            ASSERT_EQ(w.map().GetBlock(x, 0, z).GetBlock(), w.island->bedrock);
            // The sea's surface is at y = 24, so a lower top would mean a column left unfilled.
            ASSERT_GE(MapUtils::GetMaxY(w.map(), x, z), 24);  // land or sea everywhere
        }
    }
    // The first column past the area. A top of -1 means that it holds no block at all, so
    // generation stopped exactly at the border.
    EXPECT_EQ(MapUtils::GetMaxY(w.map(), 64, 0), -1);
}

// The flood queues live as long as the program; lighting a whole island must leave them with
// room for a chunk column's flood, not for the island.
TEST(IslandGeneratorTest, LightingTheIslandLeavesTheFloodQueuesSmall) {
    GeneratorWorld w;
    w.SetArea(256);
    GenerationSeed::Seed(5);
    w.island->Generate(w.map());
    constexpr std::size_t MOST_BYTES = 1 << 20;
    EXPECT_LE(SunComputer::lightList.Capacity() * sizeof(LightPoint), MOST_BYTES);
    EXPECT_LE(SunComputer::removeList.Capacity() * sizeof(LightPoint), MOST_BYTES);
}

// A hash of every cell, sky light and glow of the columns 0 ... size - 1 up to the top of the
// world, with the number of chunks that exist.
std::uint64_t HashOfArea(const Map& map, int size) {
    const SunLightmap& sun = *SunLightmap::instance();
    const GlowLightmap& glow = *GlowLightmap::instance();
    std::uint64_t hash = 14695981039346656037ull;
    auto mix = [&hash](std::uint64_t v) { hash = (hash ^ v) * 1099511628211ull; };
    for (int x = 0; x < size; ++x) {
        for (int z = 0; z < size; ++z) {
            for (int y = 0; y < Map::Y_SIZE; ++y) {
                mix(map.GetBlock(x, y, z).Pack());
                mix(static_cast<std::uint64_t>(sun.GetLight(x, y, z) * 16 +
                                               glow.GetLight(x, y, z)));
            }
        }
    }
    int chunks = 0;
    for (int i = 0; i < ChunkGrid::ARRAY_SIZE; ++i) chunks += map.GetChunk(i) != nullptr ? 1 : 0;
    mix(static_cast<std::uint64_t>(chunks));
    return hash;
}

// The island of a seed is the same cell for cell and light for light, on a new map and on one
// that held another island (whose chunks are reused); the hash was taken from the generator
// before its passes were made faster.
TEST(IslandGeneratorTest, AnIslandIsTheSameOnANewAndOnAReusedMap) {
    constexpr int SIZE = 160;
    auto generate = [](GeneratorWorld& w, std::uint32_t seed) {
        w.SetArea(SIZE);
        GenerationSeed::Seed(seed);
        w.island->Generate(w.map());
    };
    GeneratorWorld fresh;
    generate(fresh, 77);
    const std::uint64_t expected = HashOfArea(fresh.map(), SIZE);
    EXPECT_EQ(expected, 6885112495260509290u);
    generate(fresh, 78);  // another island first, taller here and lower there
    fresh.map().SetBlock(300, 200, 300, fresh.island->rock);
    generate(fresh, 77);
    EXPECT_EQ(HashOfArea(fresh.map(), SIZE), expected);
}

}  // namespace
}  // namespace voxisle

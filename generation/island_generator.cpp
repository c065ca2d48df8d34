/*
 * Builds an island in a map in four ordered passes: terrain, trees, light and plants. The terrain
 * pass turns noise heights into columns looked up in a table built once per pass, and records each
 * column's top cell in a height map that the tree and plant passes receive after it. The steps
 * share that height map, the start time and a saved random state, so they must run from step 0
 * upwards, once the blocks are looked up and the area is set.
 */
#include "generation/island_generator.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>

#include "edit/map_setup.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "generation/generation_seed.h"
#include "generation/plant_pass.h"
#include "generation/required_kind.h"
#include "generation/terrain_generator.h"
#include "generation/tree_pass.h"
#include "world/blocks.h"
#include "world/chunk_index.h"
#include "world/map.h"
#include "world/map_manager.h"
#include "world/world_position.h"

namespace voxisle {

void IslandGenerator::OnStart() {
    Prepare();
    SetWorldSize(engine::Prefs::Int(WORLD_SIZE_KEY, 0));
}

// Has to run before the passes, which use the block pointers as they stand. The sort comes first,
// so flora is in order even when the missing catalogue makes this throw.
void IslandGenerator::Prepare() {
    std::sort(flora.begin(), flora.end(), RandomBlock::Compare);
    if (MapManager::instance() == nullptr) {
        throw std::logic_error("IslandGenerator needs the block catalogue (MapManager)");
    }
    water = RequiredKind(Blocks::water, "island generator");
    sand = RequiredKind(Blocks::sand, "island generator");
    dirt = RequiredKind(Blocks::dirt, "island generator");
    grass = RequiredKind(Blocks::grass, "island generator");
    rock = RequiredKind(Blocks::rock, "island generator");
    cactus = RequiredKind(Blocks::cactus, "island generator");
    bedrock = RequiredKind(Blocks::bedrock, "island generator");
}

int IslandGenerator::WorldSizeFor(int choice) {
    return choice == 0 ? 512 : choice == 1 ? 1024 : 2048;
}

// The sizes are stored before the terrain is looked up, so without a TerrainGenerator this throws
// with the new sizes already in place.
void IslandGenerator::SetWorldSize(int choice) {
    WorldSize = sizeX = sizeZ = WorldSizeFor(choice);
    Terrain().SetArea(sizeX, sizeZ);
}

TerrainGenerator& IslandGenerator::Terrain() const {
    auto* terrain = Object().Find<TerrainGenerator>();
    if (terrain == nullptr) {
        throw std::logic_error("IslandGenerator needs a TerrainGenerator on its object");
    }
    return *terrain;
}

const char* IslandGenerator::StepName(int step) {
    static constexpr const char* NAMES[STEP_COUNT] = {"Terrain", "Trees", "Light", "Plants"};
    return step >= 0 && step < STEP_COUNT ? NAMES[step] : "";
}

void IslandGenerator::Generate(Map& map) {
    for (int step = 0; step < STEP_COUNT; ++step) GenerateStep(map, step);
}

void IslandGenerator::GenerateStep(Map& map, int step) {
    // The passes draw from the engine's generator: from the seed's first draw on, and on from
    // where the step before stopped, whatever drew between the steps.
    if (step == 0) {
        GenerationSeed::RestartDraws();
    } else {
        engine::Random::SetState(draws);
    }
    RunStep(map, step);
    // Not reached when the step throws: `draws` then keeps the state from before it, so repeating
    // a step after 0 starts from the same draws.
    draws = engine::Random::GetState();
}

void IslandGenerator::RunStep(Map& map, int step) {
    switch (step) {
        case 0:
            MapSetup::Clear(map);
            // Taken after the clearing, so the logged time leaves that out; it does include the
            // frames a caller lets pass between steps.
            generationStart = engine::Time::RealTime();
            columnTops.Clear();
            GenerateTerrain(map, &columnTops);
            break;
        case 1:
            GenerateTrees(map, &columnTops);
            break;
        case 2:
            MapSetup::ComputeLight();  // plants need the sky light
            break;
        case 3: {
            GeneratePlants(map, &columnTops);
            std::ostringstream line;
            line << "Generation time: "
                 << static_cast<float>(engine::Time::RealTime() - generationStart);
            engine::Log::Info(line.str());
            break;
        }
        default:
            throw std::out_of_range("IslandGenerator: no generation step " + std::to_string(step));
    }
}

// The levels are fractions of 50, so the limits are 26, 41.5 and 45: y = 25 is sand, 26 to 41
// dirt, 42 to 44 rock. Land from 45 up becomes empty cells, which cuts the highest peaks off at y
// = 44.
const Block* IslandGenerator::GetBlock(int y) const {
    const auto level = static_cast<float>(y);
    if (level < SAND_LEVEL * TERRAIN_HEIGHT) return sand;
    if (level < DIRT_LEVEL * TERRAIN_HEIGHT) return dirt;
    if (level < ROCK_LEVEL * TERRAIN_HEIGHT) return rock;
    return nullptr;
}

// Works out the columns of all 51 heights, 0 to 50, ahead of time, so that writing a column is a
// lookup and a copy. For height 10 it holds bedrock at 0, sand at 1 to 9 and water at 10 to 24,
// with 24 as the top.
IslandGenerator::ColumnLayers IslandGenerator::Layers() const {
    ColumnLayers layers;
    for (int y = 0; y < TERRAIN_HEIGHT; ++y) layers.land[y] = DataBlock(GetBlock(y));
    layers.land[0] = DataBlock(bedrock);
    for (int height = 0; height <= TERRAIN_HEIGHT; ++height) {
        const auto h = static_cast<std::size_t>(height);
        const int length = std::max(height, SEA_TOP);
        int top = -1;
        for (int y = 0; y < length; ++y) {
            // The bedrock case here serves height 0 alone, where no land cell covers y = 0 and
            // water would otherwise reach the bottom.
            const DataBlock cell = y < height ? layers.land[y]
                                   : y == 0   ? DataBlock(bedrock)
                                              : DataBlock(water);
            layers.byHeight[h][static_cast<std::size_t>(y / Chunk::Y_SIZE)]
                .cells[static_cast<std::size_t>(y % Chunk::Y_SIZE)] = cell;
            // The top can lie well under the column's height: at height 47 the cells 45 and 46 are
            // empty, so it stays at 44.
            top = cell.IsEmpty() ? top : y;
        }
        layers.top[h] = top;
        for (int layer = 0; layer < 2; ++layer) {
            Layer& cells = layers.byHeight[h][static_cast<std::size_t>(layer)];
            // The lower chunk takes up to Y_SIZE cells of the column and the upper one the rest,
            // or 0 when nothing is left. The light is kept twice because SetRun gets just these
            // cells and FillRun the full array.
            cells.length = std::clamp(length - layer * Chunk::Y_SIZE, 0, Chunk::Y_SIZE);
            cells.light =
                Chunk::LightOf({cells.cells.data(), static_cast<std::size_t>(cells.length)});
            cells.whole = Chunk::LightOf(cells.cells);
        }
    }
    return layers;
}

// Builds the whole table for one column, so it suits single columns, not loops over an area.
// WriteColumn uses the height as an index unchecked, hence the clamp here.
void IslandGenerator::GenerateColumn(Map& map, int x, int z, int height) const {
    if (!WorldPosition::Check(x, 0, z)) return;
    WriteColumn(map, Layers(), x, z, std::clamp(height, 0, TERRAIN_HEIGHT));
}

void IslandGenerator::WriteColumn(Map& map, const ColumnLayers& layers, int x, int z, int height) {
    // A column is contiguous in its chunk's cells (y is the low part of the index), so the
    // column is written as one run per chunk layer it reaches.
    const ChunkBlockIndex base = WorldPosition::ToChunkAndBlockIndex(x, 0, z);
    for (int layer = 0; layer < 2 && (layer == 0 || height > Chunk::Y_SIZE); ++layer) {
        const Layer& cells = layers.byHeight[static_cast<std::size_t>(height)][layer];
        map.GetChunkInstance(base.chunk + layer * ChunkIndex::DY)
            ->SetRun(base.block, {cells.cells.data(), static_cast<std::size_t>(cells.length)},
                     cells.light);
    }
}

void IslandGenerator::GenerateTerrain(Map& map, HeightMap* heights) {
    const TerrainGenerator& terrain = Terrain();
    const ColumnLayers layers = Layers();
    const int maxX = std::min(sizeX, Map::X_SIZE), maxZ = std::min(sizeZ, Map::Z_SIZE);
    // Each column depends on its own noise only, so the columns go chunk by chunk: the heights
    // of a chunk column are sampled at once, then its chunks are written, x fastest, so that
    // every store follows the one before in the chunk's cells. A chunk not made yet is filled
    // before the map publishes it, with plain stores.
    static_assert(FastPerlinNoise2D::BLOCK_SIDE >= Chunk::X_SIZE &&
                  FastPerlinNoise2D::BLOCK_SIDE >= Chunk::Z_SIZE);
    FastPerlinNoise2D::Block block;
    for (int z0 = 0; z0 < maxZ; z0 += Chunk::Z_SIZE) {
        for (int x0 = 0; x0 < maxX; x0 += Chunk::X_SIZE) {
            const int z1 = std::min(z0 + Chunk::Z_SIZE, maxZ),
                      x1 = std::min(x0 + Chunk::X_SIZE, maxX);
            terrain.GetNoiseBlock(x0, z0, x1 - x0, z1 - z0, TERRAIN_HEIGHT, block);
            auto heightAt = [&](int x, int z) {
                return block[static_cast<std::size_t>(z - z0)][static_cast<std::size_t>(x - x0)];
            };
            int highest = 0;
            for (int z = z0; z < z1; ++z) {
                for (int x = x0; x < x1; ++x) {
                    const int height = heightAt(x, z);
                    highest = std::max(highest, height);
                    if (heights != nullptr) heights->Set(x, z, layers.top[height]);
                }
            }
            const int lowerIndex = WorldPosition::ToChunkIndex(x0, 0, z0);
            const int upperIndex = lowerIndex + ChunkIndex::DY;
            // One existing chunk of the pair sends the whole chunk column through WriteColumn,
            // since the filling below is meant for chunks the map does not have yet.
            if (map.GetChunk(lowerIndex) != nullptr || map.GetChunk(upperIndex) != nullptr) {
                for (int z = z0; z < z1; ++z) {
                    for (int x = x0; x < x1; ++x) WriteColumn(map, layers, x, z, heightAt(x, z));
                }
                continue;
            }
            // The upper chunk is made as soon as one column reaches it; the lower columns then
            // fill their part of it with empty cells.
            for (int layer = 0; layer < 2 && (layer == 0 || highest > Chunk::Y_SIZE); ++layer) {
                map.CreateChunk(lowerIndex + layer * ChunkIndex::DY, [&](Chunk& chunk) {
                    for (int z = z0; z < z1; ++z) {
                        for (int x = x0; x < x1; ++x) {
                            // The whole column: its cells above the run are empty already.
                            const Layer& cells =
                                layers.byHeight[static_cast<std::size_t>(heightAt(x, z))][layer];
                            chunk.FillRun(WorldPosition::ToBlockIndex(x, 0, z), cells.cells,
                                          cells.whole);
                        }
                    }
                });
            }
        }
    }
}

void IslandGenerator::GenerateTrees(Map& map, HeightMap* heights) {
    TreePass::Run(map, sizeX, sizeZ, dirt, trees, heights);
}

void IslandGenerator::GeneratePlants(Map& map, HeightMap* heights) {
    // Without dirt, the ground block handed to the pass would be the empty cell.
    if (dirt == nullptr) return;
    PlantPass::Run(map, std::min(sizeX, Map::X_SIZE), std::min(sizeZ, Map::Z_SIZE),
                   {DataBlock(dirt), DataBlock(grass), GRASS_LIGHT}, flora, heights);
}

}  // namespace voxisle

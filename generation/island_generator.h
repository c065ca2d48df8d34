#pragma once
// IslandGenerator: fills an empty map with an island: the height field of the TerrainGenerator
// on the same object, layered sand, dirt and rock over a bedrock floor, a sea up to y = 24,
// scattered trees, then grass and plants wherever the sky light reaches.

#include <array>
#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/random.h"
#include "generation/height_map.h"
#include "generation/random_block.h"
#include "generation/voxel_tree.h"
#include "world/data_block.h"

namespace voxisle {

class Map;
class MapManager;
class TerrainGenerator;

class IslandGenerator : public engine::Component {
public:
    static constexpr int TERRAIN_HEIGHT = 50;
    static constexpr float WATER_LEVEL = 0.5f;  // relative heights of the layers' tops
    static constexpr float SAND_LEVEL = 0.52f;
    static constexpr float DIRT_LEVEL = 0.83f;
    static constexpr float ROCK_LEVEL = 0.9f;
    static constexpr int GRASS_LIGHT = 5;  // sky light a dirt top needs to turn to grass
    static constexpr const char* WORLD_SIZE_KEY = "WSize";  // the preference of the size choice

    int WorldSize = 512;
    int sizeX = 512, sizeZ = 512;
    std::vector<RandomBlock> flora;  // editor data; sorted by Prepare
    std::vector<VoxelTree*> trees;   // editor data: components of the generator's scene
    const Block* water = nullptr;
    const Block* sand = nullptr;
    const Block* dirt = nullptr;
    const Block* grass = nullptr;
    const Block* rock = nullptr;
    const Block* cactus = nullptr;
    const Block* bedrock = nullptr;

    // Sorts flora and looks up the blocks in the installed catalogue (std::logic_error without
    // one); a missing name leaves its field null, which writes empty cells.
    void Prepare();
    // 0 gives 512, 1 gives 1024, anything else 2048 (of which the map holds 1024 x 1024).
    static int WorldSizeFor(int choice);
    void SetWorldSize(int choice);  // WorldSize, sizeX, sizeZ and the terrain's area

    static constexpr int STEP_COUNT = 4;
    static const char* StepName(int step);  // "Terrain", "Trees", "Light", "Plants"

    // Clears the map, then terrain, trees, the whole map's light and plants; logs the time.
    void Generate(Map& map);
    // One of Generate's steps, so a screen can show progress between them: step 0 clears the
    // map first; the last step logs the time since step 0 began. The same seed (GenerationSeed)
    // and the same area give the same cells, however many draws others made before or between.
    void GenerateStep(Map& map, int step);
    // The passes; given `heights`, each keeps them the tops of the columns it leaves, terrain
    // on a cleared map, and the plants read the tops there instead of searching the columns.
    void GenerateTerrain(Map& map, HeightMap* heights = nullptr);
    void GenerateTrees(Map& map, HeightMap* heights = nullptr);
    void GenerateTest(Map& map) { GenerateTrees(map); }
    // Needs the sky light of the trees and terrain.
    void GeneratePlants(Map& map, HeightMap* heights = nullptr);

    // One column of the given height: bedrock at 0, the layers below the height, water up to the
    // sea surface. Columns off the map are skipped.
    void GenerateColumn(Map& map, int x, int z, int height) const;
    const Block* GetBlock(int y) const;  // sand, dirt, rock by layer; null from 45 up

protected:
    void OnStart() override;  // Prepare, then the size from the "WSize" preference

private:
    static constexpr int SEA_TOP = static_cast<int>(WATER_LEVEL * TERRAIN_HEIGHT);  // 25
    // What a column of some height holds in one chunk layer: its cells from the chunk's bottom,
    // how many of them the column writes, and the light (Chunk::LightOf) of those and of all.
    struct Layer {
        std::array<DataBlock, Chunk::Y_SIZE> cells{};  // empty from `length` up
        int length = 0;
        Chunk::RunLight light, whole;
    };
    // The cells of columns, as the blocks stand when a pass starts.
    struct ColumnLayers {
        std::array<DataBlock, TERRAIN_HEIGHT> land;  // below the column's height; 0 is bedrock
        // By height, then chunk layer: the land below the height, then water up to the sea
        // surface (24), in the lowest chunk; the rest of the land in the one above.
        std::array<std::array<Layer, 2>, TERRAIN_HEIGHT + 1> byHeight;
        std::array<int, TERRAIN_HEIGHT + 1> top;  // the top non-empty cell by height, or -1
    };
    ColumnLayers Layers() const;
    static void WriteColumn(Map& map, const ColumnLayers& layers, int x, int z, int height);
    void RunStep(Map& map, int step);  // the step's own work, drawing on from where it stands
    TerrainGenerator& Terrain() const;
    double generationStart = 0;     // the one on this object; std::logic_error without one
    HeightMap columnTops;           // the column tops through Generate's steps
    engine::Random::State draws{};  // where the last step left the engine's generator
};

}  // namespace voxisle

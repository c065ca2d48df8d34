/*
 * Builds the flat world in one synchronous run when the component starts. Prepare resolves the
 * blocks, and Run then lays terrain, adds trees, computes light and grows the plants, all in the
 * current map. The order matters: plants are placed by sky light, which has to be computed over
 * the finished ground and trees. The noise object is refilled for each chunk, so its samples are
 * valid only until the next chunk.
 */
#include "generation/flat_map_generator.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "edit/map_setup.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "generation/required_kind.h"
#include "generation/tree_pass.h"
#include "lighting/sun_lightmap.h"
#include "world/block_index.h"
#include "world/blocks.h"
#include "world/chunk_grid.h"
#include "world/map.h"
#include "world/map_manager.h"

namespace voxisle {

void FlatMapGenerator::OnStart() {
    Prepare();
    Run();
}

void FlatMapGenerator::Prepare() {
    std::sort(flora.begin(), flora.end(), RandomBlock::Compare);
    if (MapManager::instance() == nullptr) {
        throw std::logic_error("FlatMapGenerator needs the block catalogue (MapManager)");
    }
    dirt = RequiredKind(Blocks::dirt, "flat map generator");
    grass = RequiredKind(Blocks::grass, "flat map generator");
}

void FlatMapGenerator::Run() {
    Map& map = *Map::instance();
    const double start = engine::Time::RealTime();
    GenerateTerrain(map);
    GenerateTrees(map);
    MapSetup::ComputeLight();
    GeneratePlants(map);
    std::ostringstream line;
    line << "Generation Time: " << static_cast<float>(engine::Time::RealTime() - start);
    engine::Log::Info(line.str());
}

void FlatMapGenerator::GenerateTerrain(Map& map) {
    // Whole chunks only: a size of 100 gives 100 / 32 = 3 chunks and leaves the last 4 cells
    // empty. A larger size stops at the grid's edge.
    const int chunksX = std::min(sizeX / Chunk::X_SIZE, ChunkGrid::X_SIZE);
    const int chunksZ = std::min(sizeZ / Chunk::Z_SIZE, ChunkGrid::Z_SIZE);
    for (int cz = 0; cz < chunksZ; ++cz) {
        for (int cx = 0; cx < chunksX; ++cx) {
            GenerateTerrain(map, cx, 0, cz);
            GenerateTerrain(map, cx, 1, cz);
        }
    }
}

void FlatMapGenerator::GenerateTerrain(Map& map, int cx, int cy, int cz) {
    Chunk& chunk = *map.GetChunkInstance(cx, cy, cz);
    // Sampling from the chunk's world origin lets caves run on across chunk borders. This must
    // precede the Get01 calls, which share the chunk's cell index.
    caveNoise->Compute(static_cast<float>(cx * Chunk::X_SIZE),
                       static_cast<float>(cy * Chunk::Y_SIZE),
                       static_cast<float>(cz * Chunk::Z_SIZE));
    const DataBlock ground(dirt);
    // Layers at or above the terrain height stay empty; below it the noise carves the caves.
    const int layers = std::clamp(TERRAIN_HEIGHT - cy * Chunk::Y_SIZE, 0, Chunk::Y_SIZE);
    // With chunks 32 high, layer 0 clamps 50 to 32 and can fill completely, while layer 1 gets 50
    // - 32 = 18, so its local y 0 to 17.
    for (int i = 0; i < Chunk::ARRAY_SIZE; ++i) {
        if (BlockIndex::GetY(i) < layers && caveNoise->Get01(i) > CAVE_THRESHOLD) {
            chunk.SetBlock(i, ground);
        }
    }
}

void FlatMapGenerator::GenerateTrees(Map& map) { TreePass::Run(map, sizeX, sizeZ, dirt, trees); }

// Null means the cell stays bare. Each call takes one draw, so the order in which cells are
// visited decides which plant lands where.
const Block* FlatMapGenerator::GetRandomPlant() const {
    return RandomBlock::Pick(flora, engine::Random::Range(0.0f, 100.0f));
}

void FlatMapGenerator::GeneratePlants(Map& map) {
    for (int i = 0; i < ChunkGrid::ARRAY_SIZE; ++i) {
        if (Chunk* chunk = map.GetChunk(i)) GeneratePlants(*chunk);
    }
}

void FlatMapGenerator::GeneratePlants(Chunk& chunk) {
    if (dirt == nullptr) return;
    Map& map = *Map::instance();
    const SunLightmap& sun = *SunLightmap::instance();
    const int dirtID = DataBlock(dirt).blockID;
    for (int i = 0; i < Chunk::ARRAY_SIZE; ++i) {
        if (chunk.GetBlock(i).blockID != dirtID) continue;
        // The cell above may belong to the next chunk up, so it is read and written through the
        // map, not this chunk.
        const ChunkBlockIndex above = ChunkBlockIndex::AddY(chunk.index, i);
        if (!above.Check() || !map.GetBlock(above).IsEmpty()) continue;
        if (sun.GetLight(above) < GRASS_LIGHT) continue;
        chunk.SetBlock(i, DataBlock(grass));
        if (const Block* plant = GetRandomPlant()) map.SetBlock(above, DataBlock(plant));
    }
}

}  // namespace voxisle

#pragma once
// FlatMapGenerator: a simpler world for its own scene: the two lowest chunk layers filled with dirt
// below y = 50 and carved by 3D cave noise, then trees and plants as on the island. It runs by
// itself when its component starts.

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "generation/perlin_noise_chunk_3d.h"
#include "generation/random_block.h"
#include "generation/voxel_tree.h"

namespace voxisle {

class Chunk;
class Map;

class FlatMapGenerator : public engine::Component {
public:
    static constexpr int TERRAIN_HEIGHT = 50;
    static constexpr float CAVE_THRESHOLD = 0.3f;  // noise01 above it is ground
    static constexpr int GRASS_LIGHT = 6;          // sky light a dirt top needs to turn to grass

    int sizeX = 128, sizeZ = 128;
    std::vector<RandomBlock> flora;  // editor data; sorted by Prepare
    std::vector<VoxelTree*> trees;   // editor data
    // Reused for every chunk; held by pointer, its 32768 samples are too big to move around.
    std::unique_ptr<PerlinNoiseChunk3D> caveNoise = std::make_unique<PerlinNoiseChunk3D>(0.05f);
    const Block* dirt = nullptr;
    const Block* grass = nullptr;

    // Sorts flora and looks up the blocks (std::logic_error without a catalogue).
    void Prepare();
    // Terrain, trees, the whole map's light, plants into the current map; logs the time.
    void Run();

    void GenerateTerrain(Map& map);  // chunk columns of sizeX/32 by sizeZ/32, chunk layers 0 and 1
    void GenerateTerrain(Map& map, int cx, int cy, int cz);
    void GenerateTrees(Map& map);
    void GeneratePlants(Map& map);  // every existing chunk in slot order
    void GeneratePlants(Chunk& chunk);
    const Block* GetRandomPlant() const;

protected:
    void OnStart() override;  // Prepare, then Run
};

}  // namespace voxisle

/*
 * Creates, wipes and clears the light chunks behind the header's inline reads and stores; one
 * chunk index serves both the map and the light.
 */
#include "lighting/voxel_lightmap.h"

#include "world/chunk_grid.h"

namespace voxisle {

VoxelLightmap::VoxelLightmap(Map& cells) : chunks(ChunkGrid::ARRAY_SIZE), map(&cells) {}

LightChunk& VoxelLightmap::CreateChunk(int index) {
    chunks[index] = std::make_unique<LightChunk>();
    return *chunks[index];
}

void VoxelLightmap::Reset() {
    for (const std::unique_ptr<LightChunk>& chunk : chunks) {
        if (chunk != nullptr) chunk->lights.fill(0);
    }
}

void VoxelLightmap::SetMarking(bool on) {
    // Stores made while marking was off left no note of which chunks changed, so switching on
    // marks them all; a repeated call with true marks none.
    if (on && !marking) {
        for (int i = 0; i < ChunkGrid::ARRAY_SIZE; ++i) MapUtils::MarkChunkAsDirtyLight(*map, i);
    }
    marking = on;
}

int VoxelLightmap::Clear(int x, int y, int z) {
    if (!WorldPosition::Check(x, y, z)) return 0;
    const ChunkBlockIndex index = WorldPosition::ToChunkAndBlockIndex(x, y, z);
    LightChunk* chunk = chunks[index.chunk].get();
    if (chunk == nullptr) return 0;
    const int light = chunk->lights[index.block];
    if (light == 0) return 0;
    chunk->lights[index.block] = 0;
    Mark(index);
    return light;
}

}  // namespace voxisle

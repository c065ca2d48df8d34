#pragma once
// VoxelLightmap: one light field stored per cell (indirect sun or glow), in light chunks that
// are created on the first write into their chunk; a missing light chunk reads dark.

#include <cstdint>
#include <memory>
#include <vector>

#include "lighting/light_chunk.h"
#include "world/block_index.h"
#include "world/chunk_block_index.h"
#include "world/map.h"
#include "world/map_utils.h"
#include "world/vector3i.h"
#include "world/world_position.h"

namespace voxisle {

class VoxelLightmap {
public:
    explicit VoxelLightmap(Map& cells);  // every light chunk missing; `cells` gives opacity

    const LightChunk* GetChunk(int index) const;  // the light chunk of a map slot, or null
    LightChunk* GetChunk(int index) { return chunks[index].get(); }
    LightChunk& GetChunkInstance(int index);  // the same, created when missing

    // Light of level `light` offered by a neighbour: the cell's opacity is taken off `light`;
    // when something is left and it exceeds both the stored level and `floor` (a level the
    // cell shows anyway) it is stored, the chunks that sample the cell are marked for new
    // colours and the result is true.
    bool SetMaxLight(ChunkBlockIndex index, std::uint8_t& light, int floor = 0);
    // Removal of `light`: a cell below it is cleared (true, `light` = former level, chunks
    // marked); otherwise `light` = the level the cell keeps.
    bool RemoveLight(ChunkBlockIndex index, std::uint8_t& light);

    // The stored level, now 0; 0 off the map. A change marks the chunks that sample the cell.
    int Clear(int x, int y, int z);
    // Every level 0 again, marking nothing; the light chunks stay for the next pass to fill.
    void Reset();
    // While off, no store marks chunks for new colours; turned on again, it marks every chunk of
    // the map once: the form for a pass that changes light all over the map.
    void SetMarking(bool on);

    // Unconditional stores; a change marks the chunks that sample the cell. The position must
    // be on the map.
    void SetLight(Vector3i pos, std::uint8_t light) { SetLight(pos.x, pos.y, pos.z, light); }
    void SetLight(int x, int y, int z, std::uint8_t light) {
        SetLight(WorldPosition::ToChunkAndBlockIndex(x, y, z), light);
    }
    void SetLight(ChunkBlockIndex index, std::uint8_t light) {
        std::uint8_t& stored = GetChunkInstance(index.chunk).lights[index.block];
        if (stored == light) return;
        stored = light;
        Mark(index);
    }

    int GetLight(Vector3i pos) const { return GetLight(pos.x, pos.y, pos.z); }
    int GetLight(int x, int y, int z) const;  // 0 off the map
    int GetLight(ChunkBlockIndex index) const;

private:
    void Mark(ChunkBlockIndex index) {
        if (marking) MapUtils::MarkLightAsDirty(*map, index);
    }
    LightChunk& CreateChunk(int index);

    std::vector<std::unique_ptr<LightChunk>> chunks;  // one slot per map chunk slot
    Map* map;
    bool marking = true;
};

inline const LightChunk* VoxelLightmap::GetChunk(int index) const { return chunks[index].get(); }

inline LightChunk& VoxelLightmap::GetChunkInstance(int index) {
    LightChunk* chunk = chunks[index].get();
    return chunk != nullptr ? *chunk : CreateChunk(index);
}

inline bool VoxelLightmap::SetMaxLight(ChunkBlockIndex index, std::uint8_t& light, int floor) {
    // The opacity comes from the chunk's light masks, denser than its cells and most often just
    // read by the same pass.
    const Chunk* chunk = map->GetChunk(index.chunk);
    const int opacity =
        chunk == nullptr
            ? 1
            : chunk->GetLightMasks()[static_cast<std::size_t>(BlockIndex::ToXZ(index.block))]
                  .Opacity(BlockIndex::GetY(index.block));
    const int left = light - opacity;
    if (left < 1) return false;
    light = static_cast<std::uint8_t>(left);
    if (left <= floor) return false;
    std::uint8_t& stored = GetChunkInstance(index.chunk).lights[index.block];
    if (light <= stored) return false;
    stored = light;
    Mark(index);
    return true;
}

inline bool VoxelLightmap::RemoveLight(ChunkBlockIndex index, std::uint8_t& light) {
    LightChunk* chunk = chunks[index.chunk].get();
    if (chunk == nullptr) {
        light = 0;
        return false;
    }
    std::uint8_t& stored = chunk->lights[index.block];
    // A cell at least as bright as the removed level is lit from elsewhere and keeps its light.
    if (stored == 0 || stored >= light) {
        light = stored;
        return false;
    }
    light = stored;
    stored = 0;
    Mark(index);
    return true;
}

inline int VoxelLightmap::GetLight(int x, int y, int z) const {
    if (!WorldPosition::Check(x, y, z)) return 0;
    return GetLight(WorldPosition::ToChunkAndBlockIndex(x, y, z));
}

inline int VoxelLightmap::GetLight(ChunkBlockIndex index) const {
    const LightChunk* chunk = chunks[index.chunk].get();
    return chunk == nullptr ? 0 : chunk->lights[index.block];
}

}  // namespace voxisle

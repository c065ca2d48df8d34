#pragma once
// DirectSunLightmap: the direct sun of every world column as a SunRay, from which the direct
// light of any cell is computed on each read. The current one is DirectSunLightmap::instance().

#include <algorithm>
#include <array>
#include <memory>

#include "engine/core/component.h"
#include "lighting/i_lightmap.h"
#include "lighting/sun_ray.h"
#include "world/block_index.h"
#include "world/chunk_block_index.h"
#include "world/chunk_index.h"
#include "world/vector3i.h"

namespace voxisle {

class DirectSunLightmap final : public engine::Component {
public:
    static constexpr int GRID_ARRAY_SIZE = 1024;   // chunk columns: cx | cz << 5
    static constexpr int CHUNK_ARRAY_SIZE = 1024;  // columns of one chunk column: bx | bz << 5
    using ChunkRays = std::array<SunRay, CHUNK_ARRAY_SIZE>;

    DirectSunLightmap();  // every ray zero; the rays are never reallocated

    static DirectSunLightmap* instance() { return current; }
    void Destroy();  // forgets the instance; nothing else
    void Reset();    // every ray zero again, as when created

    // The rays of chunk column ToChunkIndex(cx, cz), in the order of ToChunkBlockIndex's block.
    ChunkRays& GetChunk(int chunkColumn) { return (*chunks)[chunkColumn]; }
    const ChunkRays& GetChunk(int chunkColumn) const { return (*chunks)[chunkColumn]; }

    // Columns by world x and z, which must be on the map.
    SunRay GetRay(int x, int z) const;
    void SetRay(int x, int z, SunRay ray);

    // The direct light at world height wY: 15 from `ray` up, 2 less per cell below it down to
    // `rayInFluid`, 0 further down.
    static constexpr int ComputeLight(SunRay ray, int wY);
    int GetLight(int x, int y, int z) const { return ComputeLight(GetRay(x, z), y); }
    int GetLight(Vector3i pos) const { return GetLight(pos.x, pos.y, pos.z); }
    int GetLight(ChunkBlockIndex index, int wY) const;  // wY is the cell's world y
    int GetLight(ChunkBlockIndex index) const { return GetLight(index, index.GetWorldY()); }
    int GetLight(int chunkIndex, int blockIndex) const;

    static constexpr bool Check(int x, int z);  // both in 0 ... 1023
    // The column's place in the rays: chunk column in `chunk`, column inside it in `block`.
    static constexpr ChunkBlockIndex ToChunkBlockIndex(int wx, int wz);
    static constexpr int ToChunkIndex(int cx, int cz) { return cx | cz << 5; }

protected:
    void OnWake() override;
    void OnGone() override;

private:
    static inline DirectSunLightmap* current = nullptr;
    std::unique_ptr<std::array<ChunkRays, GRID_ARRAY_SIZE>> chunks;
};

inline SunRay DirectSunLightmap::GetRay(int x, int z) const {
    const ChunkBlockIndex column = ToChunkBlockIndex(x, z);
    return (*chunks)[column.chunk][column.block];
}

inline void DirectSunLightmap::SetRay(int x, int z, SunRay ray) {
    const ChunkBlockIndex column = ToChunkBlockIndex(x, z);
    (*chunks)[column.chunk][column.block] = ray;
}

constexpr int DirectSunLightmap::ComputeLight(SunRay ray, int wY) {
    if (wY >= ray.ray) return ILightmap::MAX_LIGHT;
    if (wY < ray.rayInFluid) return 0;
    return std::max(ILightmap::MAX_LIGHT - 2 * (ray.ray - wY), 0);
}

// Dropping y from both packed indices leaves exactly the column's two ray indices.
inline int DirectSunLightmap::GetLight(ChunkBlockIndex index, int wY) const {
    return ComputeLight((*chunks)[ChunkIndex::ToXZ(index.chunk)][BlockIndex::ToXZ(index.block)],
                        wY);
}

inline int DirectSunLightmap::GetLight(int chunkIndex, int blockIndex) const {
    return GetLight(ChunkBlockIndex(chunkIndex, blockIndex),
                    ChunkBlockIndex::GetWorldY(chunkIndex, blockIndex));
}

constexpr bool DirectSunLightmap::Check(int x, int z) { return (x & 1023) == x && (z & 1023) == z; }

constexpr ChunkBlockIndex DirectSunLightmap::ToChunkBlockIndex(int wx, int wz) {
    return {(wz & ~31) | (wx >> 5), (wx & 31) | (wz & 31) << 5};
}

}  // namespace voxisle

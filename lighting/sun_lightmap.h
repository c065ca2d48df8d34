#pragma once
// SunLightmap: sky light, the brighter of a cell's direct sun (from the DirectSunLightmap beside
// it) and its indirect sun (stored per cell). The current one is SunLightmap::instance().

#include <algorithm>
#include <cstdint>
#include <optional>

#include "engine/core/component.h"
#include "lighting/direct_sun_lightmap.h"
#include "lighting/i_lightmap.h"
#include "lighting/voxel_lightmap.h"
#include "world/chunk_block_index.h"
#include "world/vector3i.h"
#include "world/world_position.h"

namespace voxisle {

// Added to an object after its Map and DirectSunLightmap, which it finds when it wakes.
class SunLightmap final : public engine::Component, public ILightmap {
public:
    static SunLightmap* instance() { return current; }
    void Destroy();                           // forgets the instance; nothing else
    void Reset() { voxelLightmap->Reset(); }  // no indirect light anywhere, as when created
    void SetMarking(bool on) { voxelLightmap->SetMarking(on); }  // as the VoxelLightmap's

    int GetLight(ChunkBlockIndex index, int y) const;  // y is the cell's world y
    int GetLight(ChunkBlockIndex index) const override {
        return GetLight(index, index.GetWorldY());
    }
    int GetLight(int x, int y, int z) const;  // 0 off the map
    int GetLight(Vector3i pos) const { return GetLight(pos.x, pos.y, pos.z); }
    int GetIndirectLight(int x, int y, int z) const { return voxelLightmap->GetLight(x, y, z); }
    int GetIndirectLight(Vector3i pos) const { return voxelLightmap->GetLight(pos); }
    VoxelLightmap& Indirect() { return *voxelLightmap; }  // for a pass that floods it itself
    int Clear(int x, int y, int z) { return voxelLightmap->Clear(x, y, z); }  // indirect only
    int Clear(Vector3i pos) { return Clear(pos.x, pos.y, pos.z); }

    // Where direct sun already reaches `light`, nothing is stored and false is returned with
    // `light` unchanged; elsewhere as the indirect light map's, which stores nothing that does
    // not exceed the direct level either: the cell shows that anyway, and spreads it from its
    // own seed.
    bool SetMaxLight(ChunkBlockIndex index, std::uint8_t& light) override;
    // Where direct sun reaches `light`, the cell keeps its direct level: `light` becomes it and
    // false is returned, so the removal spreads light again from here.
    bool RemoveLight(ChunkBlockIndex index, std::uint8_t& light) override;

protected:
    void OnWake() override;
    void OnGone() override;

private:
    static inline SunLightmap* current = nullptr;
    DirectSunLightmap* directSunLightmap = nullptr;
    std::optional<VoxelLightmap> voxelLightmap;  // indirect sun
};

inline int SunLightmap::GetLight(ChunkBlockIndex index, int y) const {
    const int direct = directSunLightmap->GetLight(index, y);
    return direct == MAX_LIGHT ? direct : std::max(direct, voxelLightmap->GetLight(index));
}

inline int SunLightmap::GetLight(int x, int y, int z) const {
    if (!WorldPosition::Check(x, y, z)) return 0;
    return GetLight(WorldPosition::ToChunkAndBlockIndex(x, y, z), y);
}

inline bool SunLightmap::SetMaxLight(ChunkBlockIndex index, std::uint8_t& light) {
    const int direct = directSunLightmap->GetLight(index);
    if (direct >= light) return false;
    return voxelLightmap->SetMaxLight(index, light, direct);
}

inline bool SunLightmap::RemoveLight(ChunkBlockIndex index, std::uint8_t& light) {
    const int direct = directSunLightmap->GetLight(index);
    if (direct < light) return voxelLightmap->RemoveLight(index, light);
    light = static_cast<std::uint8_t>(direct);
    return false;
}

}  // namespace voxisle

#pragma once
// GlowLightmap: the light that glowing blocks spread, stored per cell. The current one is
// GlowLightmap::instance().

#include <cstdint>
#include <optional>

#include "engine/core/component.h"
#include "lighting/i_lightmap.h"
#include "lighting/voxel_lightmap.h"
#include "world/chunk_block_index.h"
#include "world/vector3i.h"

namespace voxisle {

// Added to an object after its Map, which it finds when it wakes.
class GlowLightmap final : public engine::Component, public ILightmap {
public:
    static GlowLightmap* instance() { return current; }
    void Destroy();                           // forgets the instance; nothing else
    void Reset() { voxelLightmap->Reset(); }  // no glow anywhere, as when created
    void SetMarking(bool on) { voxelLightmap->SetMarking(on); }  // as the VoxelLightmap's

    // As the VoxelLightmap's operations of the same names.
    void SetLight(Vector3i pos, std::uint8_t light) { voxelLightmap->SetLight(pos, light); }
    void SetLight(int x, int y, int z, std::uint8_t light) {
        voxelLightmap->SetLight(x, y, z, light);
    }
    void SetLight(ChunkBlockIndex index, std::uint8_t light) {
        voxelLightmap->SetLight(index, light);
    }
    int GetLight(Vector3i pos) const { return voxelLightmap->GetLight(pos); }
    int GetLight(int x, int y, int z) const { return voxelLightmap->GetLight(x, y, z); }
    int GetLight(ChunkBlockIndex index) const override { return voxelLightmap->GetLight(index); }
    VoxelLightmap& Levels() { return *voxelLightmap; }  // for a pass that floods it itself
    int Clear(Vector3i pos) { return voxelLightmap->Clear(pos.x, pos.y, pos.z); }
    int Clear(int x, int y, int z) { return voxelLightmap->Clear(x, y, z); }
    bool SetMaxLight(ChunkBlockIndex index, std::uint8_t& light) override {
        return voxelLightmap->SetMaxLight(index, light);
    }
    bool RemoveLight(ChunkBlockIndex index, std::uint8_t& light) override {
        return voxelLightmap->RemoveLight(index, light);
    }

protected:
    void OnWake() override;
    void OnGone() override;

private:
    static inline GlowLightmap* current = nullptr;
    std::optional<VoxelLightmap> voxelLightmap;
};

}  // namespace voxisle

#include "world/map.h"

#include "engine/core/scene_object.h"
#include "lighting/direct_sun_lightmap.h"
#include "lighting/glow_lightmap.h"
#include "lighting/sun_lightmap.h"
#include "world/map_manager.h"

namespace voxisle {

Map::Map() : chunks(std::make_unique<std::array<std::atomic<Chunk*>, ChunkGrid::ARRAY_SIZE>>()) {
    for (auto& slot : *chunks) slot.store(nullptr, std::memory_order_relaxed);
}

Map::~Map() {
    if (instance() == this) Destroy();
    DropChunks();
}

Map* Map::Create() {
    engine::SceneObject* object = engine::SceneObject::Create("Map");
    // The catalogue comes first: the cells of the map are read as its kinds.
    object->AddComponent<MapManager>();
    Map* map = object->AddComponent<Map>();
    // The light maps find the map, and the sky light its direct sun, when they wake.
    object->AddComponent<DirectSunLightmap>();
    object->AddComponent<SunLightmap>();
    object->AddComponent<GlowLightmap>();
    return map;
}

void Map::OnWake() { current.store(this, std::memory_order_release); }

void Map::OnDestroy() { Destroy(); }

void Map::Destroy() { current.store(nullptr, std::memory_order_release); }

Chunk* Map::CreateChunk(int chunkIndex) {
    auto* chunk = new Chunk(ChunkIndex::ToPosition(chunkIndex));
    (*chunks)[chunkIndex].store(chunk, std::memory_order_release);
    return chunk;
}

void Map::DropChunks() {
    for (auto& slot : *chunks) delete slot.exchange(nullptr, std::memory_order_acq_rel);
}

}  // namespace voxisle

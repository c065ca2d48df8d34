#include "edit/map_setup.h"

#include <sstream>

#include "edit/lit_map.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "lighting/glow_light_computer.h"
#include "lighting/sun_computer.h"
#include "meshing/chunk_renderer.h"
#include "world/chunk_grid.h"
#include "world/map_manager.h"

namespace voxisle {

Map* MapSetup::Create() {
    engine::SceneObject* object = engine::SceneObject::Create("Map");
    // The catalogue comes first: the cells of the map are read as its kinds.
    object->Attach<MapManager>();
    Map* map = object->Attach<Map>();
    map->createRenderer = [](Map& owner, Chunk& chunk) -> ChunkRendererBase* {
        return ChunkRenderer::CreateChunkRenderer(owner, chunk);
    };
    // The light maps find the map, and the sky light its direct sun, when they wake.
    object->Attach<DirectSunLightmap>();
    object->Attach<SunLightmap>();
    object->Attach<GlowLightmap>();
    return map;
}

void MapSetup::ComputeLight() {
    const auto [map, direct, sun, glow] = LitMap::Current("ComputeLight");
    const double start = engine::Time::RealTime();
    SunComputer::ComputeMapLight(map, direct, sun);
    GlowLightComputer::ComputeMapLight(map, glow);
    std::ostringstream line;
    line << "Light Computing Time: " << static_cast<float>(engine::Time::RealTime() - start);
    engine::Log::Info(line.str());
}

void MapSetup::Clear(Map& map) {
    for (int i = 0; i < ChunkGrid::ARRAY_SIZE; ++i) {
        Chunk* chunk = map.GetChunk(i);
        if (chunk != nullptr && chunk->chunkRenderer != nullptr) {
            engine::DestroyNow(&chunk->chunkRenderer->Object());
            chunk->chunkRenderer = nullptr;
        }
    }
    map.DropChunks();  // their storage serves the next chunks, which start empty
    engine::SceneObject& object = map.Object();
    if (auto* direct = object.Find<DirectSunLightmap>()) direct->Reset();
    if (auto* sun = object.Find<SunLightmap>()) sun->Reset();
    if (auto* glow = object.Find<GlowLightmap>()) glow->Reset();
}

void MapSetup::Build(Map& map) {
    for (int i = 0; i < ChunkGrid::ARRAY_SIZE; ++i) {
        if (const Chunk* chunk = map.GetChunk(i)) {
            if (ChunkRenderer* renderer = ChunkRenderer::Of(*chunk)) renderer->Build();
        }
    }
}

}  // namespace voxisle

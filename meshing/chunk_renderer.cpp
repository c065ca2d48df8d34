#include "meshing/chunk_renderer.h"

#include <string>

#include "engine/core/scene_object.h"
#include "world/chunk.h"
#include "world/map.h"

namespace voxisle {

ChunkRenderer* ChunkRenderer::CreateChunkRenderer(Chunk& chunk) {
    const int cx = chunk.position.x, cy = chunk.position.y, cz = chunk.position.z;
    std::string name = "(";
    name.append(std::to_string(cx)).append(" ").append(std::to_string(cy)).append(" ");
    name.append(std::to_string(cz)).append(")");
    engine::SceneObject* object = engine::SceneObject::Create(std::move(name));
    // The mesh holder and the mesh renderer join here, ahead of this component, with rendering.
    auto* renderer = object->AddComponent<ChunkRenderer>();
    if (Map* map = Map::instance()) object->GetTransform().SetParent(&map->GetTransform());
    object->GetTransform().SetLocalPosition(engine::Vector3(cx, cy, cz) *
                                            static_cast<float>(Chunk::X_SIZE));
    renderer->chunk = &chunk;
    return renderer;
}

}  // namespace voxisle
